#pragma once

#include <QColor>
#include <QPointer>

class QtMaterialRippleOverlay;

// The label's settings and its ripple layer.
class QtMaterialLabelPrivate
{
public:
    virtual ~QtMaterialLabelPrivate() = default;

    int fontSize = 8;
    bool useThemeColors = true;
    QColor textColor;
    // Lives in the label's parent; gone already when the parent went first.
    QPointer<QtMaterialRippleOverlay> rippleOverlay;
};
