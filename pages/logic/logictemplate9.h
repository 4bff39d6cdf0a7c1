#pragma once

#include "logicpage.h"

// The logic of energy-saving sensors with two digital inputs: those of
// LogicTemplate8 and the inputs, whose comments the device keeps.
class LogicTemplate9 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate9(QWidget *parent = nullptr);
};
