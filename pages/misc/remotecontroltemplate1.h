#pragma once

#include "remotecontrolpage.h"

// The remote-control tab with seven keys and the music zone address.
class RemoteControlTemplate1 : public RemoteControlPage
{
    Q_OBJECT

public:
    explicit RemoteControlTemplate1(QWidget *parent = nullptr);
};
