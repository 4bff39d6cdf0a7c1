#pragma once

#include "generalpage.h"

// The older COM-port gateway: its working mode, which the device window
// follows with its serial conversion tabs (tabWidgetChanged with 1 and the
// mode, after a read and after a save), the parameters of its RS232 and
// RS485 ports, and its network parameters.
class GeneralTemplate53 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate53(QWidget *parent = nullptr);

    Block &modeBlock() const { return *mode; }
    Block &rs232Block() const { return *rs232; }
    Block &rs485Block() const { return *rs485; }
    Block &networkBlock() const { return *network; }

    // What the window is told of a mode byte: 1 and 2 as they are, else 0.
    static uint reportedMode(int mode);

private:
    void reportMode(const QByteArray &record);

    Block *mode;
    Block *rs232;
    Block *rs485;
    Block *network;
};
