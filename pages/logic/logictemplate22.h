#pragma once

#include "logicpage.h"

// The temperature logic module: six temperature ranges, flags, a time point, week days, a time and a date window, and two channel comparisons.
class LogicTemplate22 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate22(QWidget *parent = nullptr);
};
