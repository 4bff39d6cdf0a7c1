#pragma once

#include "remotecontrolpage.h"

// The remote-control tab with the one key "PANIC" (number 1), the music zone with the audio player
// model (from firmware 2.12 on 0x0135), the air conditioner and the floor heat.
class RemoteControlTemplate4 : public RemoteControlPage
{
    Q_OBJECT

public:
    explicit RemoteControlTemplate4(QWidget *parent = nullptr);
};
