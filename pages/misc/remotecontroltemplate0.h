#pragma once

#include "remotecontrolpage.h"

// The remote-control tab with seven keys numbered 1 to 7; the editor offers UPB types except on the
// 0x2332 panel before firmware 1.99.
class RemoteControlTemplate0 : public RemoteControlPage
{
    Q_OBJECT

public:
    explicit RemoteControlTemplate0(QWidget *parent = nullptr);
};
