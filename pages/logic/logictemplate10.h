#pragma once

#include "logicpage.h"

// The logic page of the motion, lux and relay device: eight blocks whose
// conditions test its motion sensor, lux meter and two relays.
class LogicTemplate10 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate10(QWidget *parent = nullptr);
};
