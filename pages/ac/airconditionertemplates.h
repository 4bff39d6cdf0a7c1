#pragma once

#include "accontrolpage.h"

// The members of the AC control family; each is its AcPageSpec.

// Relay modules that switch ACs or fan-coil units: per AC its name, room and
// status; the module's combination says whether the AC counts.
class AirConditionerTemplate0 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate0(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// Panels with up to eight ACs (device types 9010, 32812, 32918).
class AirConditionerTemplate1 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate1(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// The one-AC controller 6010.
class AirConditionerTemplate2 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate2(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// One AC with the device's measured temperature.
class AirConditionerTemplate3 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate3(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// One AC on the bedside panel 9210 and the AC panel 32788.
class AirConditionerTemplate4 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate4(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// The keypad 7070: one AC, addressed without an AC index; its name lives in
// the project only.
class AirConditionerTemplate5 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate5(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// Converters, the valve controller and the sensor module with four (or
// eight) ACs: no broadcast or slave setting, the type setting with VAV.
class AirConditionerTemplate6 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate6(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// The HVAC/VAV module 119: one AC, whose page enable is the module's HVAC
// stand-alone flag; only the name, room and broadcast temperature are edited.
class AirConditionerTemplate8 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate8(QWidget *parent = nullptr);
    static AcPageSpec spec();
};

// The wall thermostat 32936: one AC ("AC 1") and slave "A", no command table.
class AirConditionerTemplate9 : public AcControlPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate9(QWidget *parent = nullptr);
    static AcPageSpec spec();
};
