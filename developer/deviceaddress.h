#pragma once

#include <QList>
#include <QtGlobal>

namespace Monitor {

// One bus address: subnet ID and device ID.
struct DeviceAddress
{
    uchar subnetId = 0;
    uchar deviceId = 0;

    bool operator==(const DeviceAddress &other) const
    {
        return subnetId == other.subnetId && deviceId == other.deviceId;
    }
};

using DeviceAddressList = QList<DeviceAddress>;

} // namespace Monitor
