/*
 * Feeds one fixed format of floor-heat texts and codes to SchedulePage, which supplies the
 * behaviour.
 */
#include "fhscheduletemplate0.h"

namespace {

const ScheduleFormat &floorHeatSchedules()
{
    // Static, so the returned reference outlives the call; the lambda gives 2 for type 9010, 1 for
    // an unlisted type.
    static const ScheduleFormat format{
        "FHScheduleTemplate0",
        QStringLiteral("Floor Heat:"),
        QStringLiteral("Floor Heat %1"),
        [](int type) { return type == 9010 || type == 32812 || type == 32918 ? 2 : 1; },
        char(0x2A),
        char(0x2B),
        QStringLiteral("FH Status:"),
        QStringLiteral("Please select fh status!")};
    return format;
}

} // namespace

FHScheduleTemplate0::FHScheduleTemplate0(QWidget *parent)
    : SchedulePage(floorHeatSchedules(), parent)
{
}
