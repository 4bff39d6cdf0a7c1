#pragma once

#include <QMetaType>
#include <QtGlobal>

// A power-management device record of a gateway (category 0x10).
struct KezPowerManagement
{
    quint16 deviceKey = 0;
    quint8 number = 0xFF;    // 0xFF: unused
    quint8 online = 0;       // 1 online
    quint8 state = 0;        // 1 on, 0 off
    char name[20] = {};
};

Q_DECLARE_METATYPE(KezPowerManagement)
