#pragma once

#include "floorheatpage.h"

// The members of the floor-heat family; each is its spec.

// Devices with two or four heaters, the heater byte from firmware on.
class FloorHeatTemplate0 : public FloorHeatPage
{
    Q_OBJECT
public:
    explicit FloorHeatTemplate0(QWidget *parent = nullptr);
};

// Thermostats and AC panels with one heater.
class FloorHeatTemplate1 : public FloorHeatPage
{
    Q_OBJECT
public:
    explicit FloorHeatTemplate1(QWidget *parent = nullptr);
};

// Single-heater panels whose features come with firmware.
class FloorHeatTemplate2 : public FloorHeatPage
{
    Q_OBJECT
public:
    explicit FloorHeatTemplate2(QWidget *parent = nullptr);
};

// The AC thermostat keypad: its page enable and range records, no slave,
// no tolerance, no status widget.
class FloorHeatTemplate3 : public FloorHeatPage
{
    Q_OBJECT
public:
    explicit FloorHeatTemplate3(QWidget *parent = nullptr);
};
