#pragma once

#include "keypage.h"

// The "Light" tabs of panels whose keys sit on pages and carry pictures.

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
