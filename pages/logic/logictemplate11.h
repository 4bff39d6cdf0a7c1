#pragma once

#include "logicpage.h"

// The logic module with a motion sensor and a light meter: 8 blocks on motion, LUX, flags, a daily time and a date window.
class LogicTemplate11 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate11(QWidget *parent = nullptr);
};
