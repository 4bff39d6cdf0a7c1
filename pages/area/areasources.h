#pragma once

#include "areapage.h"
#include "busoperation.h"

// A module's areas: the system configuration gives each channel's area, the
// area and channel comments come one by one. The DMX controller also keeps
// its area comments in the app project.
class ModuleAreaSource : public AreaSource
{
public:
    bool readAreas(AreaPage &page, AreaData &data) override;
    bool readChannels(AreaPage &page, int area, AreaData &data) override;
    std::unique_ptr<AreaSetupFrame> setupDialog(AreaPage &page, AreaData &shown) override;
};

// A Zigbee gateway's areas: its channel list, its area config and each
// area's channel list; channels are named after the end device behind them,
// from the gateway's own device lists.
class ZigbeeAreaSource : public AreaSource
{
public:
    bool readAreas(AreaPage &page, AreaData &data) override;
    bool readChannels(AreaPage &page, int area, AreaData &data) override;
    std::unique_ptr<AreaSetupFrame> setupDialog(AreaPage &page, AreaData &shown) override;
};

// The channel numbers of one area of a Zigbee gateway (worker thread); a
// count that overruns the reply is a failed read.
BusReply readGatewayAreaChannels(int subnet, int device, int area, QStringList &channels);
