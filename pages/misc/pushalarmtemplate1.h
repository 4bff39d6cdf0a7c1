#pragma once

#include "pushalarmpage.h"

// The push alarm tab of the Zigbee Wi-Fi gateways: every slot in one read,
// a status byte in every reply, always 32 messages.
class PushAlarmTemplate1 : public PushAlarmPage
{
    Q_OBJECT

public:
    explicit PushAlarmTemplate1(QWidget *parent = nullptr);
};
