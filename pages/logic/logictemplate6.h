#pragma once

#include "logicpage.h"

// The logic of IR emitters that measure the room temperature and have two
// digital inputs: temperature, inputs, flags, a time point and weekdays.
class LogicTemplate6 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate6(QWidget *parent = nullptr);
};
