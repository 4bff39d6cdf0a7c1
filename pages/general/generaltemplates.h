#pragma once

#include "generalpage.h"

// The General tab of every device without a page of its own.
class GeneralTemplate0 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate0(QWidget *parent = nullptr);
};

// The General tab of relay and dimmer modules: the common page with the
// module's manual-programming setting.
class GeneralTemplate1 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate1(QWidget *parent = nullptr);
};
