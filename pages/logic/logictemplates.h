#pragma once

#include "logicpage.h"

// The logic pages: each is its condition items with their bytes, its record
// length, its status lines and its set-function dialog.

class LogicTemplate3 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate3(QWidget *parent = nullptr);
};

class LogicTemplate4 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate4(QWidget *parent = nullptr);
};

class LogicTemplate25 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate25(QWidget *parent = nullptr);
};

class LogicTemplate26 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate26(QWidget *parent = nullptr);
};
