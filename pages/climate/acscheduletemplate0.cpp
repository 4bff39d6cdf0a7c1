/*
 * Feeds the shared schedule page a format for ACs, built once on first use, and with it a function
 * that turns a device type into a unit count: 2 for type 426, 1 for a type not listed.
 */
#include "acscheduletemplate0.h"

namespace {

const ScheduleFormat &acSchedules()
{
    static const ScheduleFormat format{
        "ACScheduleTemplate0",
        QStringLiteral("AC:"),
        QStringLiteral("AC %1"),
        &ACScheduleTemplate0::acUnits,
        char(0x28),
        char(0x29),
        QStringLiteral("AC Status:"),
        QStringLiteral("Please select ac status!")};
    return format;
}

} // namespace

int ACScheduleTemplate0::acUnits(int deviceType)
{
    switch (deviceType) {
    case 426: return 2;
    case 440: return 4;
    case 32813: return 6;
    case 9010:
    case 32811:
    case 32812:
    case 32918: return 8;
    default: return 1;
    }
}

ACScheduleTemplate0::ACScheduleTemplate0(QWidget *parent)
    : SchedulePage(acSchedules(), parent)
{
}
