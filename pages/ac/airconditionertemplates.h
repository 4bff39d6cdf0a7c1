#pragma once

#include "accontrolpage.h"

// The members of the AC control family; each is its AcPageSpec.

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
