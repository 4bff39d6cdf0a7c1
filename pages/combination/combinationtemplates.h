#pragma once

#include "combinationpage.h"

// The combination tabs, one class per module family; each is its declaration.

// Four relays, two motor pairs.
class CombinationTemplate0 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate0(QWidget *parent = nullptr);
};

// The room control module: three or four pairs by firmware, AC groups A and B.
class CombinationTemplate1 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate1(QWidget *parent = nullptr);
};

// Six relays: three pairs, AC groups A and B.
class CombinationTemplate2 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate2(QWidget *parent = nullptr);
};

// Eight relays, four pairs.
class CombinationTemplate3 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate3(QWidget *parent = nullptr);
};

// Twelve relays: six pairs, AC groups A to D.
class CombinationTemplate4 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate4(QWidget *parent = nullptr);
};

// Twenty relays: ten pairs, six AC groups.
class CombinationTemplate5 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate5(QWidget *parent = nullptr);
};

// Twenty-four relays: twelve pairs, eight AC groups.
class CombinationTemplate6 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate6(QWidget *parent = nullptr);
};

// The relay module on bus channels 71 to 78: four pairs.
class CombinationTemplate7 : public CombinationPage
{
    Q_OBJECT
public:
    explicit CombinationTemplate7(QWidget *parent = nullptr);
};
