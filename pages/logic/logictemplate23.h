#pragma once

#include "logicpage.h"

// The air-quality sensor's logic: motion, light, noise, eCO2, TVOC, CO, temperature and humidity beside flags, a time and a date window.
class LogicTemplate23 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate23(QWidget *parent = nullptr);
};
