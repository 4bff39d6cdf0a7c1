#pragma once

#include "keypage.h"

// The "Moods/App" tabs: the mood and app keys of panels, after their
// ordinary keys.

// Two mood screens of six keys and an app screen of twelve, keys 19 to 42,
// with pictures.
class MoodsExtraTemplate0 : public KeyPage
{
    Q_OBJECT

public:
    explicit MoodsExtraTemplate0(QWidget *parent = nullptr);
};

// One mood screen of four keys, keys 9 to 12, no pictures.
class MoodsExtraTemplate2 : public KeyPage
{
    Q_OBJECT

public:
    explicit MoodsExtraTemplate2(QWidget *parent = nullptr);
};
