#pragma once

#include "logicpage.h"

class LogicZoneItem;

// The logic page of the Zigbee converter: 64 blocks whose conditions test two
// security zones and a light channel of the converter's own Zigbee devices,
// the flags, a time window with sun and prayer-time anchors, the week and
// (on newer firmware) the bus and battery voltage. Its commands are read a
// page at a time and edited as one table.
class LogicTemplate1 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate1(QWidget *parent = nullptr);

    static constexpr int converterType = 0x807A;

protected:
    bool prepareList() override;
    bool recordCanBeBuilt() override;

private:
    LogicZoneItem *zones[2] = {nullptr, nullptr};
};
