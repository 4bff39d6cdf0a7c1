#include "powermeterrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"

#include <QSqlQuery>

#include <QStringList>

namespace PowerMeterRows {

namespace {

struct Numbers
{
    int subnetId = 0;
    int deviceId = 0;
    int channel = 0;
    bool operator==(const Numbers &other) const
    {
        return subnetId == other.subnetId && deviceId == other.deviceId && channel == other.channel;
    }
};

// The row as its slots: the remark split at the first separator.
struct Slots
{
    QString part[2];
    bool used[2] = {false, false};
    Numbers numbers[2];
};

int numberAt(const QString &column, int index)
{
    return column.split(QLatin1Char('_')).value(index).toInt();
}

Slots slotsOf(const HomepageRow &row)
{
    Slots s;
    const int at = row.remark.indexOf(separator);
    if (at < 0)
        return s;
    s.part[0] = row.remark.left(at);
    s.part[1] = row.remark.mid(at + separator.size());
    const bool both = !s.part[0].isEmpty() && !s.part[1].isEmpty();
    for (int i = 0; i < 2; ++i) {
        s.used[i] = !s.part[i].isEmpty();
        // With one slot used each column holds one number.
        const int index = both ? i : 0;
        s.numbers[i] = Numbers{numberAt(row.subnetIds, index), numberAt(row.deviceIds, index),
                               numberAt(row.channels, index)};
    }
    return s;
}

QString text(int value)
{
    return QString::number(value);
}

QString joined(int first, int second)
{
    return text(first) + QLatin1Char('_') + text(second);
}

Action update(const QString &remark, const Numbers &one)
{
    return Action{Action::Update, remark, text(one.subnetId), text(one.deviceId), text(one.channel)};
}

Action update(const QString &remark, const Numbers &first, const Numbers &second)
{
    return Action{Action::Update, remark, joined(first.subnetId, second.subnetId),
                  joined(first.deviceId, second.deviceId), joined(first.channel, second.channel)};
}

Action deleteMeter(const Numbers &meter)
{
    return Action{Action::DeleteMeter, QString(), text(meter.subnetId), text(meter.deviceId), text(meter.channel)};
}

// The meter taken out of a row that lists it, whose slots are s.
QVector<Action> takeOut(const Slots &s, int slot, const Numbers &meter)
{
    if (!(s.used[0] && s.used[1]))
        return {deleteMeter(meter)};
    if (slot == 0)
        return {update(separator + s.part[1], s.numbers[1])};
    return {update(s.part[0] + separator, s.numbers[0])};
}

// The slot that holds meter; -1 for none.
int slotOf(const Slots &s, const Numbers &meter)
{
    for (int i = 0; i < 2; ++i) {
        if (s.used[i] && s.numbers[i] == meter)
            return i;
    }
    return -1;
}

} // namespace

bool Action::operator==(const Action &other) const
{
    return kind == other.kind && remark == other.remark && subnetIds == other.subnetIds
           && deviceIds == other.deviceIds && channels == other.channels;
}

Plan afterSave(const std::optional<HomepageRow> &row, const Meter &meter, bool listed, bool enabled)
{
    Plan plan;
    const Numbers self{meter.subnetId, meter.deviceId, meter.channel};
    const bool shown = listed && enabled;
    if (!row) {
        if (shown) {
            plan.actions << Action{Action::DeleteHomepage, {}, {}, {}, {}}
                         << Action{Action::Insert, meter.comment + separator, text(self.subnetId),
                                   text(self.deviceId), text(self.channel)};
        } else {
            plan.homepage = Plan::Clear;
        }
        return plan;
    }
    const Slots s = slotsOf(*row);
    if (!s.used[0] && !s.used[1])
        return plan;
    const int slot = slotOf(s, self);
    if (!shown) {
        plan.homepage = Plan::Clear;
        if (slot >= 0)
            plan.actions = takeOut(s, slot, self);
        return plan;
    }
    const bool both = s.used[0] && s.used[1];
    if (!both && slot >= 0) {
        const QString remark = slot == 0 ? meter.comment + separator : separator + meter.comment;
        plan.actions << update(remark, self);
    } else if (both && slot == 1) {
        plan.actions << update(s.part[0] + separator + meter.comment, s.numbers[0], self);
    } else if (!both && s.used[0]) {
        plan.actions << update(s.part[0] + separator + meter.comment, s.numbers[0], self);
    } else {
        // In the first slot, beside a second, or taking the first.
        plan.actions << update(meter.comment + separator + s.part[1], self, s.numbers[1]);
    }
    return plan;
}

Plan afterRead(const std::optional<HomepageRow> &row, const Meter &meter, bool enabled)
{
    Plan plan;
    plan.homepage = Plan::Clear;
    if (!row)
        return plan;
    const Slots s = slotsOf(*row);
    const Numbers self{meter.subnetId, meter.deviceId, meter.channel};
    const int slot = slotOf(s, self);
    if (slot < 0)
        return plan;
    if (enabled)
        plan.homepage = Plan::Set;
    else
        plan.actions = takeOut(s, slot, self);
    return plan;
}

std::optional<HomepageRow> homepageRow()
{
    const QString sql = QStringLiteral("select power_meter_remark,subnet_id,device_id,channel from "
                                       "tbl_project_power_meter where room_id=0 and type=2 order by id limit 1");
    if (!queryExists(sql))
        return std::nullopt;
    HomepageRow row;
    queryString(sql, QStringLiteral("power_meter_remark"), row.remark);
    queryString(sql, QStringLiteral("subnet_id"), row.subnetIds);
    queryString(sql, QStringLiteral("device_id"), row.deviceIds);
    queryString(sql, QStringLiteral("channel"), row.channels);
    return row;
}

namespace {

const QString table = QStringLiteral("tbl_project_power_meter");
const QString roomColumn = QStringLiteral("room_id");
const QString typeColumn = QStringLiteral("type");

// The gateway's homepage row: its remark and numbers are the page's; the
// prices and tiers the app editor sets stay as they are.
ProjectRow homepageMeter(const QString &remark, const QString &subnetIds, const QString &deviceIds,
                         const QString &channels)
{
    ProjectRow row(table);
    row.key(roomColumn, 0)
        .key(typeColumn, int(GatewayMeter))
        .owned(QStringLiteral("power_meter_remark"), remark)
        .owned(QStringLiteral("subnet_id"), subnetIds)
        .owned(QStringLiteral("device_id"), deviceIds)
        .owned(QStringLiteral("channel"), channels)
        .fresh(QStringLiteral("degree"), QString())
        .fresh(QStringLiteral("ladder"), QString())
        .fresh(QStringLiteral("price_unit"), QString());
    return row;
}

ProjectRow panelRow(const QString &subnet, const QString &device)
{
    return ProjectRow(table)
        .key(QStringLiteral("subnet_id"), subnet)
        .key(QStringLiteral("device_id"), device)
        .key(typeColumn, int(PanelMeter));
}

// One meter on the homepage: the rows of room 0 other than the panel's go.
bool removeOtherHomepageRows(const QString &subnet, const QString &device)
{
    QSqlQuery others = workDatabase.execQuery(
        QStringLiteral("select id from tbl_project_power_meter where room_id=0 and "
                       "not (type=? and subnet_id=? and device_id=?)"),
        {int(PanelMeter), subnet, device});
    if (!others.isActive())
        return false;
    QVariantList ids;
    while (others.next())
        ids << others.value(0);
    for (const QVariant &id : qAsConst(ids)) {
        if (!ProjectRowWriter::remove(ProjectRow(table).key(QStringLiteral("id"), id)))
            return false;
    }
    return true;
}

} // namespace

bool apply(const Plan &plan)
{
    if (plan.actions.isEmpty())
        return true;
    return ProjectRowWriter::write([&plan] {
        for (const Action &action : plan.actions) {
            bool ok = false;
            switch (action.kind) {
            case Action::DeleteHomepage:
                ok = ProjectRowWriter::remove(ProjectRow(table).key(roomColumn, 0));
                break;
            case Action::Insert:
            case Action::Update:
                ok = ProjectRowWriter::put(homepageMeter(action.remark, action.subnetIds, action.deviceIds,
                                                         action.channels))
                     != ProjectRowWriter::Outcome::Failed;
                break;
            case Action::DeleteMeter:
                ok = ProjectRowWriter::remove(ProjectRow(table)
                                                  .key(typeColumn, int(GatewayMeter))
                                                  .key(QStringLiteral("subnet_id"), action.subnetIds)
                                                  .key(QStringLiteral("device_id"), action.deviceIds)
                                                  .key(QStringLiteral("channel"), action.channels));
                break;
            }
            if (!ok)
                return false;
        }
        return true;
    });
}

bool replacePanelRow(int subnetId, int deviceId, bool listed, const QString &comment)
{
    const QString subnet = text(subnetId);
    const QString device = text(deviceId);
    return ProjectRowWriter::write([&] {
        ProjectRow panel = panelRow(subnet, device);
        if (!listed)
            return ProjectRowWriter::remove(panel);
        panel.owned(roomColumn, 0)
            .owned(QStringLiteral("power_meter_remark"), comment)
            .fresh(QStringLiteral("channel"), QString())
            .fresh(QStringLiteral("degree"), QString())
            .fresh(QStringLiteral("ladder"), QString())
            .fresh(QStringLiteral("price_unit"), QString());
        return removeOtherHomepageRows(subnet, device)
               && ProjectRowWriter::put(panel) != ProjectRowWriter::Outcome::Failed;
    });
}

bool panelComment(int subnetId, int deviceId, QString *comment)
{
    const QString sql = QStringLiteral("select power_meter_remark from tbl_project_power_meter where subnet_id=? "
                                       "and device_id=? and type=?");
    const QVariantList keys{text(subnetId), text(deviceId), int(PanelMeter)};
    if (!queryExists(sql, keys))
        return false;
    queryString(sql, QStringLiteral("power_meter_remark"), *comment, keys);
    return true;
}

} // namespace PowerMeterRows
