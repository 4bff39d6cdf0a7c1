#pragma once

#include "servergeneralpage.h"

class LedColourBlock;
class QGroupBox;

// The wall switches', thermostats' and OLED thermostats' own operations.
namespace SwitchOps {
inline const BusOperation readScreenDirection{BusOperation::Reads, QStringLiteral("Get Screen Direction Setting"), 0x2024,
                                              QByteArray(1, char(0x96)), 1, 0};
inline const BusOperation writeScreenDirection{BusOperation::Writes, QStringLiteral("Save Screen Direction Setting"), 0x2024,
                                               QByteArray(1, char(0x97)), 1, 0};
} // namespace SwitchOps

// The 2-, 3- and 4-channel wall switches: manual programming, one LED colour
// row per button, the luminance as LED limits or as reduce time and
// brightness, and on the networked types the server block. One class per
// button count; they differ in the type numbers their gates test.
class WallSwitchGeneralPage : public ServerGeneralPage
{
    Q_OBJECT

public:
    // The types of one switch: the older family (limits from 1.07), two
    // with limits from 3.02, two without limits, and the two networked
    // types, the first of which has the style form from 3.25.
    struct Types
    {
        const char *className;
        int buttons;
        int limitsFrom107;
        int limitsFrom302[2];
        int noLimits[2];
        int styled;
        int enableOnly;
    };

    static bool hasLedLimits(const Types &types, const DeviceState &device);
    static bool hasNetworkInterface(const Types &types, const DeviceState &device);
    static bool hasDnsServer(const Types &types, const DeviceState &device);

protected:
    WallSwitchGeneralPage(QWidget *parent, const Types &types);

    LedColourBlock *colours;
    // The LED limits' group.
    QGroupBox *limits;
};

class GeneralTemplate21 : public WallSwitchGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate21(QWidget *parent = nullptr);
    static const Types types;
};

class GeneralTemplate22 : public WallSwitchGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate22(QWidget *parent = nullptr);
    static const Types types;
};

class GeneralTemplate23 : public WallSwitchGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate23(QWidget *parent = nullptr);
    static const Types types;
};

// Thermostats with a network port: the server block in its enable form,
// read first, then the reduce time and brightness.
class GeneralTemplate25 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate25(QWidget *parent = nullptr);
};

// Thermostats: the reduce time and brightness only.
class GeneralTemplate26 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate26(QWidget *parent = nullptr);
};

// OLED thermostats: the display luminance and the screen direction.
class GeneralTemplate27 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate27(QWidget *parent = nullptr);
};

// OLED thermostats with a network port: the server block (style form from
// 1.28), then the display luminance and the screen direction.
class GeneralTemplate28 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate28(QWidget *parent = nullptr);
    static bool hasDnsServer(const DeviceState &device);
};
