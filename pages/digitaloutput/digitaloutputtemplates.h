#pragma once

#include "digitaloutputpage.h"

// The members of the digital output family: each declares what its module has.

// The air cooler module: its mode and HVAC timing.
class DigitalOutputTemplate0 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate0(QWidget *parent = nullptr);

    static Member declaration();
};

// Three relay channels for lights, a fan-coil unit, an HVAC unit or one curtain.
class DigitalOutputTemplate1 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate1(QWidget *parent = nullptr);

    static Member declaration();
};

// Six channels, up to three curtains.
class DigitalOutputTemplate10 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate10(QWidget *parent = nullptr);

    static Member declaration();
};

// Five channels, one curtain.
class DigitalOutputTemplate11 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate11(QWidget *parent = nullptr);

    static Member declaration();
};

// Five channels, one curtain and a fan output.
class DigitalOutputTemplate12 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate12(QWidget *parent = nullptr);

    static Member declaration();
};

// Three channels, one curtain and a fan output; from firmware 1.07 the channels are numbered from 71.
class DigitalOutputTemplate13 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate13(QWidget *parent = nullptr);

    static Member declaration();
};

// Six channels, up to three curtains and a fan output.
class DigitalOutputTemplate14 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate14(QWidget *parent = nullptr);

    static Member declaration();
};

// Three channels for lights, one curtain or a thermostat wiring with its HVAC timing.
class DigitalOutputTemplate15 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate15(QWidget *parent = nullptr);

    static Member declaration();
};

// Nine channels, up to four curtains.
class DigitalOutputTemplate16 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate16(QWidget *parent = nullptr);

    static Member declaration();
};

// One on/off channel.
class DigitalOutputTemplate17 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate17(QWidget *parent = nullptr);

    static Member declaration();
};

// Seven channels, one curtain.
class DigitalOutputTemplate18 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate18(QWidget *parent = nullptr);

    static Member declaration();
};

// Two channels for lights or one curtain.
class DigitalOutputTemplate2 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate2(QWidget *parent = nullptr);

    static Member declaration();
};

// Three channels for lights or one curtain and a light; on some modules the relays' contact type.
class DigitalOutputTemplate3 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate3(QWidget *parent = nullptr);

    static Member declaration();
};

// Four channels, up to two curtains.
class DigitalOutputTemplate4 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate4(QWidget *parent = nullptr);

    static Member declaration();
};

// Three outputs for a thermostat wiring, and on some firmware plain channels or one curtain.
class DigitalOutputTemplate5 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate5(QWidget *parent = nullptr);

    static Member declaration();
};

// Relays for a packaged system or a three-speed room thermostat.
class DigitalOutputTemplate6 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate6(QWidget *parent = nullptr);

    static Member declaration();
};

// Relays for a packaged system with its AUX relay, a three-speed thermostat or a valve and fan.
class DigitalOutputTemplate7 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate7(QWidget *parent = nullptr);

    static Member declaration();
};

// The thermostat's relays: a packaged system with its AUX relay or a three-speed room thermostat.
class DigitalOutputTemplate8 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate8(QWidget *parent = nullptr);

    static Member declaration();
};

// Three channels for lights, one curtain and a light, or a thermostat wiring with its HVAC timing.
class DigitalOutputTemplate9 : public DigitalOutputPage
{
    Q_OBJECT

public:
    explicit DigitalOutputTemplate9(QWidget *parent = nullptr);

    static Member declaration();
};
