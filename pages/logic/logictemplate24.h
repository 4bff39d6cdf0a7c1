#pragma once

#include "logicpage.h"

// The logic module with six digital inputs, flags, a time window and week days.
class LogicTemplate24 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate24(QWidget *parent = nullptr);
};
