#pragma once

#include "keypage.h"

// The "Key Setting" tab of panels with push keys: the keys counted from the
// device, no groups, no pictures.
class KeySettingTemplate0 : public KeyPage
{
    Q_OBJECT

public:
    explicit KeySettingTemplate0(QWidget *parent = nullptr);
};
