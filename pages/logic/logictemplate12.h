#pragma once

#include "logicpage.h"

// The logic module with three relays: blocks on the relays, flags, a time window whose ends may be sun or prayer times, and week days.
class LogicTemplate12 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate12(QWidget *parent = nullptr);
};
