#pragma once

#include "keypage.h"

// The "Light" tabs of panels whose keys sit in groups ("P1", ...); the first
// two carry pictures.

// Three pages of six keys; the pictures read per page.
class LightTemplate0 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate0(QWidget *parent = nullptr);
};

// Four pages of three keys; the pictures always read for page 1.
class LightTemplate1 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate1(QWidget *parent = nullptr);
};

// One group of eight keys.
class LightTemplate2 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate2(QWidget *parent = nullptr);
};

// One group of three keys.
class LightTemplate3 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate3(QWidget *parent = nullptr);
};

// One group of four keys.
class LightTemplate4 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate4(QWidget *parent = nullptr);
};

// One group of twelve keys.
class LightTemplate5 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate5(QWidget *parent = nullptr);
};

// Two groups of four keys.
class LightTemplate6 : public KeyPage
{
    Q_OBJECT

public:
    explicit LightTemplate6(QWidget *parent = nullptr);
};
