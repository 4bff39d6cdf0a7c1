#pragma once

#include "logicpage.h"

// The logic of input/output modules: two relays and two digital inputs of
// the module itself, flags, a time window and weekdays.
class LogicTemplate5 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate5(QWidget *parent = nullptr);
};
