#pragma once

#include "deviceliststore.h"

#include <QString>

// What names a device among its gateway's or converter's for its project
// rows: a gateway's device by its address and endpoint (a report may give it
// another record NO.), a converter's by its record NO. (which its reports keep).
template <class Record>
QString projectDeviceKey(const Record &record)
{
    if constexpr (KnowsItsDevice<Record>::value)
        return record.addressText() + QLatin1Char('/') + QString::number(record.endpointId);
    else
        return QString::number(record.recordNumber());
}
