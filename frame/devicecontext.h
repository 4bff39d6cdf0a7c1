#pragma once

#include <QString>

// The device a page or window configures, handed over by whoever creates it
// and read directly by the per-device window and the jobs.
struct DeviceContext
{
    QString info;            // "%d-%d-%s" as in tbl_online.info
    float firmwareVersion = 0.0f;
    int job = 0;
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    QString model;
    QString description;

    void setDeviceContext(int subnet, int device, int type, const QString &infoText, const QString &modelText,
                          const QString &descriptionText)
    {
        subnetId = subnet;
        deviceId = device;
        deviceType = type;
        info = infoText;
        model = modelText;
        description = descriptionText;
    }

    // What a page hands a dialog it opens: its device and the firmware it read.
    void handDeviceTo(DeviceContext &dialog) const
    {
        dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
        dialog.firmwareVersion = firmwareVersion;
    }
};
