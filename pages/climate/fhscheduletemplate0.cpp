#include "fhscheduletemplate0.h"

namespace {

const ScheduleFormat &floorHeatSchedules()
{
    static const ScheduleFormat format{
        "FHScheduleTemplate0",
        QStringLiteral("Floor Heat:"),
        QStringLiteral("Floor Heat %1"),
        [](int type) { return type == 9010 || type == 32812 || type == 32918 ? 2 : 1; },
        char(0x2A),
        char(0x2B),
        QStringLiteral("FH Status:"),
        QStringLiteral("Please select fh status!"),
        QStringLiteral("Get AC Temperature Unit (Time Out)!"),
        {QStringLiteral("Schedule NO."), QStringLiteral("Enable/Disable"), QStringLiteral("TimePoint"),
         QStringLiteral("DayOfWeek"), QStringLiteral("Status"), QStringLiteral("Temperature")},
        {150, 180, 120, 200, 100}};
    return format;
}

} // namespace

FHScheduleTemplate0::FHScheduleTemplate0(QWidget *parent)
    : SchedulePage(floorHeatSchedules(), parent)
{
}
