#pragma once

#include "servergeneralpage.h"

class LedColourBlock;

// The room-controller panels (eight and ten buttons): manual programming
// with two switches, one LED colour row per button, the fan-speed colours
// on the types that have them, the LED limits and the server block in its
// style form. The two classes differ in their button count and in which
// types and firmware have the fan-speed colours.
class RoomControllerGeneralPage : public ServerGeneralPage
{
    Q_OBJECT

protected:
    RoomControllerGeneralPage(QWidget *parent, const char *className, int buttons, Gate hasFanSpeedColor);

    LedColourBlock *colours;
    Block *fanSpeedColours;
    Block *luminance;
};

class GeneralTemplate60 : public RoomControllerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate60(QWidget *parent = nullptr);
    // The fan-speed colours: type 32795 from 1.07.
    static bool hasFanSpeedColor(const DeviceState &device);
};

class GeneralTemplate62 : public RoomControllerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate62(QWidget *parent = nullptr);
    // The fan-speed colours: 0x80D0 and 0x80D2 from 1.08, 0x80D1 from
    // 1.13, never on 0x8150 and 0x8154.
    static bool hasFanSpeedColor(const DeviceState &device);
};
