#pragma once

#include "logicpage.h"

// The logic of devices whose blocks depend on a time point and the weekday
// alone: no flags, no relation, a one-byte item mask.
class LogicTemplate2 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate2(QWidget *parent = nullptr);
};
