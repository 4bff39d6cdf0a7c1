/*
 * Builds two one-row lists for the same page class, differing only in device type.
 */
#include "rows_hotelunits.h"

namespace Conformance {

namespace {

// Leaves the row's reads and saves as default-constructed.
Row unit(int type)
{
    Row row;
    row.pageClass = QStringLiteral("GeneralTemplate75");
    row.type = type;
    return row;
}

} // namespace

QVector<Row> hotelUnitRows()
{
    return {unit(32871)};
}

QVector<Row> audioPlayerGeneralRows()
{
    return {unit(32848)};
}

} // namespace Conformance
