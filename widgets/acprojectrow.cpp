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

ProjectRow &withAcStart(ProjectRow &row, const AcStatus &status, int deviceType)
{
    return row.fresh(QStringLiteral("air_conditioner_type"), 0)
        .fresh(QStringLiteral("status"), status.power)
        .fresh(QStringLiteral("mode"), status.mode)
        .fresh(QStringLiteral("speed"), status.fanSpeed)
        .fresh(QStringLiteral("current_temperature"), 0)
        .fresh(QStringLiteral("current_cool_temperature"), status.coolSetPoint)
        .fresh(QStringLiteral("current_heat_temperature"), status.heatSetPoint)
        .fresh(QStringLiteral("current_auto_temperature"), status.autoSetPoint)
        .fresh(QStringLiteral("current_dry_temperature"), status.drySetPoint)
        .fresh(QStringLiteral("temperature_unit"), status.temperatureUnit)
        .fresh(QStringLiteral("function"), acFunctionText(status))
        .fresh(QStringLiteral("high_limit"), acHighLimitText(status))
        .fresh(QStringLiteral("low_limit"), acLowLimitText(status))
        .fresh(QStringLiteral("room_temperature"), status.roomTemperature)
        .fresh(QStringLiteral("room_temperature_type"), 0)
        .fresh(QStringLiteral("original_type"), deviceType)
        .fresh(QStringLiteral("version"), QStringLiteral(""));
}
