#pragma once

#include "devicepage.h"

class QVBoxLayout;

// A page of blocks in one column, the other half of the tab left free.
class BlockColumnPage : public DevicePage
{
    Q_OBJECT
protected:
    explicit BlockColumnPage(QWidget *parent);
    void placeGroup(QGroupBox *group, Column column) override;

private:
    QVBoxLayout *column = nullptr;
};

// The "App" tab of the touch panels 9010, 32812 and 32918: the weather
// station and the health sensor the panel takes its data from.
class AppTemplate0 : public BlockColumnPage
{
    Q_OBJECT
public:
    explicit AppTemplate0(QWidget *parent = nullptr);
    // The health sensor setting exists on every type but 9010 before 2.3.
    static bool hasHealthSensor(const DeviceState &device);

public slots:
    void setDlgChanged() {}
};

// The "Ceiling Fan" tab of the AC panel 32788: two fans, each driven by
// three channels or by one channel with three values of a device on the bus.
class CeilingFanTemplate0 : public BlockColumnPage
{
    Q_OBJECT
public:
    explicit CeilingFanTemplate0(QWidget *parent = nullptr);

public slots:
    // The gates show every editor: each fan's status hides its own again.
    void setDlgChanged();

private:
    // Enables and shows a fan's editors for its status.
    void showFanStatus(int fan, int index);

    Block *fans = nullptr;
};
