#pragma once

#include <QColor>

// The group box's settings, kept apart so the widget's layout stays small.
class QtMaterialGroupBoxPrivate
{
public:
    virtual ~QtMaterialGroupBoxPrivate() = default;

    int fontSize = 8;
    bool useThemeColors = true;
    QColor textColor;
};
