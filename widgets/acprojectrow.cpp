#include "acprojectrow.h"

namespace {

ProjectRow unitRow(int subnetId, int deviceId, int channel, const QString &places)
{
    return ProjectRow(QStringLiteral("tbl_project_air_conditioner"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("channel"), channel)
        .keyClause(places);
}

} // namespace

ProjectRow airConditionerRow(int subnetId, int deviceId, int channel)
{
    return unitRow(subnetId, deviceId, channel, QStringLiteral(" and air_conditioner_no<=1"));
}

ProjectRow floorHeatRow(int subnetId, int deviceId, int channel)
{
    return unitRow(subnetId, deviceId, channel, QStringLiteral(" and air_conditioner_no>1"));
}

QVector<ProjectRow::Column> acStatusColumns(const AcStatus &status)
{
    return {{QStringLiteral("status"), status.power},
            {QStringLiteral("mode"), status.mode},
            {QStringLiteral("speed"), status.fanSpeed},
            {QStringLiteral("current_cool_temperature"), status.coolSetPoint},
            {QStringLiteral("current_heat_temperature"), status.heatSetPoint},
            {QStringLiteral("current_auto_temperature"), status.autoSetPoint},
            {QStringLiteral("current_dry_temperature"), status.drySetPoint},
            {QStringLiteral("room_temperature"), status.roomTemperature}};
}

ProjectRow &withAcStart(ProjectRow &row, const AcStatus &status, int deviceType, unsigned known)
{
    row.fresh(QStringLiteral("air_conditioner_type"), 0).fresh(QStringLiteral("current_temperature"), 0);
    if (known & AcKnownStatus) {
        for (const ProjectRow::Column &column : acStatusColumns(status))
            row.fresh(column.first, column.second);
    }
    if (known & AcKnownUnit)
        row.fresh(QStringLiteral("temperature_unit"), status.temperatureUnit);
    if (known & AcKnownFunction)
        row.fresh(QStringLiteral("function"), acFunctionText(status));
    if (known & AcKnownLimits)
        row.fresh(QStringLiteral("high_limit"), acHighLimitText(status))
            .fresh(QStringLiteral("low_limit"), acLowLimitText(status));
    return row.fresh(QStringLiteral("room_temperature_type"), 0)
        .fresh(QStringLiteral("original_type"), deviceType)
        .fresh(QStringLiteral("version"), QStringLiteral(""));
}
