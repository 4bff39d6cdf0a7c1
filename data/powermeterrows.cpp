#include "powermeterrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"

#include <QSqlQuery>
#include <QSqlRecord>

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

Plan afterSave(const std::optional<HomepageRow> &row, const Meter &meter, bool listed, bool enabled,
               const Edits &edits)
{
    Plan plan;
    plan.subnetId = meter.subnetId;
    plan.deviceId = meter.deviceId;
    const Numbers self{meter.subnetId, meter.deviceId, meter.channel};
    const bool shown = listed && enabled;
    // A save of other fields leaves the homepage as the project holds it,
    // even where the box and Enable disagree with it (a disabled meter the
    // app lists): only a typed comment renames the meter's slot.
    if (!edits.homepage && !edits.enable) {
        if (!edits.comment || !shown || !row || slotOf(slotsOf(*row), self) < 0)
            return plan;
    }
    if (!row) {
        if (shown) {
            plan.actions << Action{Action::Place, meter.comment + separator, text(self.subnetId),
                                   text(self.deviceId), text(self.channel)};
        } else {
            plan.homepage = Plan::Clear;
        }
        return plan;
    }
    plan.held = row;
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

Plan afterRead(const std::optional<HomepageRow> &row, const Meter &meter)
{
    // A read only shows. A meter whose enable byte reads 0 stays listed:
    // taking it out here lost the user's work (the homepage meter the app
    // editor set up, gone on merely opening the tab, as a factory-blank
    // meter reads 0). It leaves the homepage when the user unticks it or
    // saves it disabled.
    Plan plan;
    plan.homepage = row && slotOf(slotsOf(*row), Numbers{meter.subnetId, meter.deviceId, meter.channel}) >= 0
                        ? Plan::Set
                        : Plan::Clear;
    return plan;
}

std::optional<HomepageRow> homepageRow(const Meter &meter)
{
    // Another gateway's homepage row may stand beside this one's, at a lower
    // id too, and list this gateway's other meter: the meter's row is the
    // one that lists it. One it may join lists a meter of its gateway.
    QSqlQuery query = workDatabase.execQuery(QStringLiteral(
        "select power_meter_remark,subnet_id,device_id,channel from tbl_project_power_meter where room_id=0 and "
        "type=2 order by id"));
    const Numbers self{meter.subnetId, meter.deviceId, meter.channel};
    std::optional<HomepageRow> first;
    std::optional<HomepageRow> gateways;
    while (query.isActive() && query.next()) {
        const HomepageRow row{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                              query.value(3).toString()};
        const Slots s = slotsOf(row);
        if (slotOf(s, self) >= 0)
            return row;
        for (int i = 0; i < 2 && !gateways; ++i) {
            if (s.used[i] && s.numbers[i].subnetId == meter.subnetId && s.numbers[i].deviceId == meter.deviceId)
                gateways = row;
        }
        if (!first)
            first = row;
    }
    return gateways ? gateways : first;
}

namespace {

const QString table = QStringLiteral("tbl_project_power_meter");
const QString roomColumn = QStringLiteral("room_id");
const QString typeColumn = QStringLiteral("type");
const QString remarkColumn = QStringLiteral("power_meter_remark");
const QString subnetColumn = QStringLiteral("subnet_id");
const QString deviceColumn = QStringLiteral("device_id");
// Empty text, never NULL: the app reads these columns as texts.
const QString emptyText = QString(QLatin1String(""));
const QString channelColumn = QStringLiteral("channel");

// Whether the action keeps the numbers of the row the plan was made over.
bool numbersKept(const Plan &plan, const Action &action)
{
    return plan.held && plan.held->subnetIds == action.subnetIds && plan.held->deviceIds == action.deviceIds
           && plan.held->channels == action.channels;
}

// The gateway's homepage row: its remark and numbers are the page's; the
// prices and tiers the app editor sets stay as they are.
ProjectRow homepageMeter(const QString &remark, const QString &subnetIds, const QString &deviceIds,
                         const QString &channels)
{
    ProjectRow row(table);
    row.key(roomColumn, 0)
        .key(typeColumn, int(GatewayMeter))
        .owned(remarkColumn, remark)
        .owned(subnetColumn, subnetIds)
        .owned(deviceColumn, deviceIds)
        .owned(channelColumn, channels)
        .fresh(QStringLiteral("degree"), emptyText)
        .fresh(QStringLiteral("ladder"), emptyText)
        .fresh(QStringLiteral("price_unit"), emptyText);
    return row;
}

// The homepage row listing only this meter; a room's row of the same meter
// is another thing.
ProjectRow homepageMeterOf(const Action &action)
{
    return ProjectRow(table)
        .key(roomColumn, 0)
        .key(typeColumn, int(GatewayMeter))
        .key(subnetColumn, action.subnetIds)
        .key(deviceColumn, action.deviceIds)
        .key(channelColumn, action.channels);
}

// The panel's homepage row; its rows in rooms are other things.
ProjectRow panelHomepageRow(const QString &subnet, const QString &device)
{
    return ProjectRow(table)
        .key(roomColumn, 0)
        .key(subnetColumn, subnet)
        .key(deviceColumn, device)
        .key(typeColumn, int(PanelMeter));
}

// The row an update sets, found by the numbers it holds (another gateway's
// homepage row beside it is no second row of this one). A meter added or
// taken out sets the numbers in place; a comment renamed keeps them.
ProjectRow updatedRow(const Plan &plan, const Action &action)
{
    if (!plan.held)
        return homepageMeter(action.remark, action.subnetIds, action.deviceIds, action.channels);
    ProjectRow row(table);
    row.key(roomColumn, 0)
        .key(typeColumn, int(GatewayMeter))
        .key(subnetColumn, plan.held->subnetIds)
        .key(deviceColumn, plan.held->deviceIds)
        .key(channelColumn, plan.held->channels)
        .owned(remarkColumn, action.remark);
    if (!numbersKept(plan, action)) {
        row.owned(subnetColumn, action.subnetIds)
            .owned(deviceColumn, action.deviceIds)
            .owned(channelColumn, action.channels);
    }
    return row;
}

bool placed(const ProjectRow &row)
{
    return ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
}

} // namespace

ProjectPlace homepagePlace()
{
    return ProjectPlace(table, 0).describedBy([](const QSqlRecord &row) {
        const QStringList subnets = row.value(subnetColumn).toString().split(QLatin1Char('_'));
        const QStringList devices = row.value(deviceColumn).toString().split(QLatin1Char('_'));
        const QStringList channels = row.value(channelColumn).toString().split(QLatin1Char('_'));
        QStringList meters;
        for (int i = 0; i < subnets.size(); ++i) {
            const QString channel = channels.value(i);
            meters << (channel.isEmpty()
                           ? QObject::tr("The meter of %1-%2").arg(subnets.at(i), devices.value(i))
                           : QObject::tr("Meter %1 of %2-%3").arg(channel, subnets.at(i), devices.value(i)));
        }
        return meters.join(QObject::tr(" and "));
    });
}

bool apply(const Plan &plan)
{
    if (plan.actions.isEmpty())
        return true;
    // The things of the Save: the gateway's meters in the homepage row,
    // where the other meters give the homepage up to them, and its meter's
    // row taken out.
    const ProjectThing meters =
        ProjectThing::of(homepageMeter(QString(), QString(), QString(), QString())).ofDevice(plan.subnetId, plan.deviceId);
    WriteCause cause = WriteCause::save();
    cause.changed(meters).places(meters, homepagePlace());
    for (const Action &action : plan.actions) {
        if (action.kind == Action::DeleteMeter)
            cause.changed(ProjectThing::of(homepageMeterOf(action)).removable());
    }
    return ProjectRowWriter::write(cause, [&] {
        for (const Action &action : plan.actions) {
            bool ok = false;
            const ProjectRow row =
                homepageMeter(action.remark, action.subnetIds, action.deviceIds, action.channels);
            switch (action.kind) {
            case Action::Place:
                ok = ProjectRowWriter::giveUp(row, homepagePlace()) && placed(row);
                break;
            case Action::Update:
                // A row keyed by numbers it no longer holds takes no insert
                // (it would be made under the old numbers): gone since the
                // plan, the Save fails.
                if (numbersKept(plan, action))
                    ok = placed(updatedRow(plan, action));
                else
                    ok = ProjectRowWriter::exists(updatedRow(plan, action))
                         && ProjectRowWriter::update(updatedRow(plan, action));
                break;
            case Action::DeleteMeter:
                ok = ProjectRowWriter::remove(homepageMeterOf(action));
                break;
            }
            if (!ok)
                return false;
        }
        return true;
    });
}

QList<ProjectRow> keysOf(const Plan &plan)
{
    QList<ProjectRow> keys;
    for (const Action &action : plan.actions) {
        if (action.kind == Action::Update)
            keys << updatedRow(plan, action);
        if (action.kind == Action::Place)
            keys << homepageMeter(QString(), QString(), QString(), QString());
        if (action.kind == Action::DeleteMeter)
            keys << homepageMeterOf(action);
    }
    return keys;
}

QList<ProjectRow> panelRowKeys(int subnetId, int deviceId)
{
    return {panelHomepageRow(text(subnetId), text(deviceId))};
}

bool savePanelRow(int subnetId, int deviceId, bool listed, const QString &comment, const Edits &edits)
{
    if (!edits.homepage && !edits.comment)
        return true;
    const ProjectRow own = panelHomepageRow(text(subnetId), text(deviceId));
    if (!listed) {
        // The comment of a meter kept off the homepage is not stored.
        if (!edits.homepage)
            return true;
        return ProjectRowWriter::write(WriteCause::save().changed(ProjectThing::of(own).removable()),
                                       [&] { return ProjectRowWriter::remove(own); });
    }
    ProjectRow panel = own;
    if (edits.comment)
        panel.owned(remarkColumn, comment);
    panel.fresh(remarkColumn, comment)
        .fresh(channelColumn, emptyText)
        .fresh(QStringLiteral("degree"), emptyText)
        .fresh(QStringLiteral("ladder"), emptyText)
        .fresh(QStringLiteral("price_unit"), emptyText);
    ProjectThing thing = ProjectThing::of(own);
    if (!edits.homepage && ProjectRowWriter::exists(own)) {
        // A comment typed for a meter the homepage shows renames it there.
        return ProjectRowWriter::write(WriteCause::save().changed(thing.changes(remarkColumn)),
                                       [&] { return placed(panel); });
    }
    // The homepage shows one meter: this panel's now.
    return ProjectRowWriter::write(WriteCause::save().changed(thing).places(thing, homepagePlace()),
                                   [&] { return ProjectRowWriter::giveUp(own, homepagePlace()) && placed(panel); });
}

bool panelComment(int subnetId, int deviceId, QString *comment)
{
    const QString sql = QStringLiteral("select power_meter_remark from tbl_project_power_meter where room_id=0 and "
                                       "subnet_id=? and device_id=? and type=?");
    const QVariantList keys{text(subnetId), text(deviceId), int(PanelMeter)};
    if (!queryExists(sql, keys))
        return false;
    queryString(sql, QStringLiteral("power_meter_remark"), *comment, keys);
    return true;
}

} // namespace PowerMeterRows
