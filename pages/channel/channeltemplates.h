#pragma once

#include "channelpage.h"

// Dimmer modules: areas; load type, switch-on and protection delays; limits,
// channel-8 limit and auto release where the device has them.
class ChannelTemplate0 : public ChannelPage
{
    Q_OBJECT
public:
    explicit ChannelTemplate0(QWidget *parent = nullptr);
};

// Dimmer modules with limits in the table and, on one type, the patch.
class ChannelTemplate1 : public ChannelPage
{
    Q_OBJECT
public:
    explicit ChannelTemplate1(QWidget *parent = nullptr);
};

// The relay module: channels 71 to 78 with their black-out setting.
class ChannelTemplate2 : public ChannelPage
{
    Q_OBJECT
public:
    explicit ChannelTemplate2(QWidget *parent = nullptr);
};
