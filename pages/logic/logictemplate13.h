#pragma once

#include "logicpage.h"

// The time logic module: blocks on flags, one time point (a clock time or a sun or prayer time) and week days.
class LogicTemplate13 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate13(QWidget *parent = nullptr);
};
