#pragma once

#include "remotecontrolpage.h"

// The remote-control tab with seven keys numbered 131 to 137, the music zone with the audio player
// model, the air conditioner and the floor heat.
class RemoteControlTemplate3 : public RemoteControlPage
{
    Q_OBJECT

public:
    explicit RemoteControlTemplate3(QWidget *parent = nullptr);
};
