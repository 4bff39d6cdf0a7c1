#pragma once

#include "channelschedulepage.h"
#include "schedulelistpage.h"

// The light schedule pages with a row per channel; each is its declaration.

// Four schedules per channel, each channel switched Off or On.
class LightScheduleTemplate0 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate0(QWidget *parent = nullptr);
};

// Four schedules per channel, each channel set to a level.
class LightScheduleTemplate1 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate1(QWidget *parent = nullptr);
};

// The RGBW dimmer: one row, a colour and a white level on four channels.
class LightScheduleTemplate4 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate4(QWidget *parent = nullptr);
};

// Output modules: lights and curtains by output mode, checked against the
// channel count the device reports.
class LightScheduleTemplate3 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate3(QWidget *parent = nullptr);
};

// Output modules of up to three curtains.
class LightScheduleTemplate6 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate6(QWidget *parent = nullptr);
};

// Room-controller panels: three relays, then dimmer channels; one curtain on
// the first two relays; DALI numbering (from 71) on some types.
class LightScheduleTemplate7 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate7(QWidget *parent = nullptr);
};

// The nine-relay panel: up to four curtains.
class LightScheduleTemplate9 : public ChannelSchedulePage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate9(QWidget *parent = nullptr);
};

// Colour lights: one row per schedule, saved under "Schedule 1" to "4".
class LightScheduleTemplate2 : public ScheduleListPage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate2(QWidget *parent = nullptr);
};

// Colour lights: one row per schedule, added under the channel's first free number.
class LightScheduleTemplate5 : public ScheduleListPage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate5(QWidget *parent = nullptr);
};

// DALI lights: one row per schedule, added under the channel's first free
// number, with a level and a colour temperature or an RGBW colour.
class LightScheduleTemplate8 : public ScheduleListPage
{
    Q_OBJECT
public:
    explicit LightScheduleTemplate8(QWidget *parent = nullptr);
};
