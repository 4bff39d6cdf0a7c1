#pragma once

#include "pushalarmpage.h"

// The push alarm tab of room controllers, gateways, wireless sensors and
// relay modules: slots read one by one, messages without a status byte.
class PushAlarmTemplate0 : public PushAlarmPage
{
    Q_OBJECT

public:
    explicit PushAlarmTemplate0(QWidget *parent = nullptr);
};
