#pragma once

#include "remotecontrolpage.h"

// The remote-control tab with seven keys and the music zone with the audio player model, shown from
// firmware 2.02 (2.05 on 0x1B9E).
class RemoteControlTemplate2 : public RemoteControlPage
{
    Q_OBJECT

public:
    explicit RemoteControlTemplate2(QWidget *parent = nullptr);
};
