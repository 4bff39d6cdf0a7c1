#pragma once

#include "generalpage.h"
#include "servergeneralpage.h"

class MultiListCtrl;
class QTableWidgetItem;
class ThreadLabel;

// The General tab of every device without a page of its own.
class GeneralTemplate0 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate0(QWidget *parent = nullptr);
};

// Relay and dimmer modules: the common page with manual programming.
class GeneralTemplate1 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate1(QWidget *parent = nullptr);
};

// Leading- and trailing-edge dimmers: each channel's dimming mode, and the
// module's working status (mains frequency, temperature, over-current).
class GeneralTemplate2 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate2(QWidget *parent = nullptr);

    // Types 7092 and 7094 need firmware 2.0 for the modes, 2.05 for the status.
    static bool supportsDimmingSetting(const DeviceState &device);
    static bool supportsWorkingStatus(const DeviceState &device);

protected:
    ThreadLabel *statusLines[7];

private:
    void showStatus(const QByteArray &record);
};

// The room control unit: area and scene of its two keys.
class GeneralTemplate3 : public ServerGeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate3(QWidget *parent = nullptr);
};

// The room control unit with a LAN port: as the room control unit, and the
// network column (server in the three-record form before 1.4, DNS, LAN).
class GeneralTemplate4 : public GeneralTemplate3
{
    Q_OBJECT

public:
    explicit GeneralTemplate4(QWidget *parent = nullptr);
    static bool hasNewServerBlock(const DeviceState &device);
};

// The network module: as the room control unit with a LAN port, its server
// always in the access-style form (domain name and DNS server).
class GeneralTemplate83 : public GeneralTemplate3
{
    Q_OBJECT

public:
    explicit GeneralTemplate83(QWidget *parent = nullptr);
};

// The weather-station adaptor: the unit it reports wind speed in.
class GeneralTemplate11 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate11(QWidget *parent = nullptr);
};

// The outdoor bell: the relay channel it rings and for how long.
class GeneralTemplate34 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate34(QWidget *parent = nullptr);
};
