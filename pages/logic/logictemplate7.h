#pragma once

#include "logicpage.h"

// The logic of IR emitters that measure the room temperature: temperature,
// a time point and weekdays, no flags.
class LogicTemplate7 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate7(QWidget *parent = nullptr);
};
