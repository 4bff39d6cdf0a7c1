#pragma once

#include "qtmaterialtheme.h"

#include <QProxyStyle>

class QIcon;

// The kit's style: the application's own style, plus the theme every kit
// widget takes its colours and fonts from. One instance for the program.
class QtMaterialStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static QtMaterialStyle &instance();

    QtMaterialTheme *theme() const { return currentTheme; }
    // Takes the theme over (the old one is deleted) and sends every widget a
    // style-change event, so widgets that keep theme colours repaint.
    void setTheme(QtMaterialTheme *theme);

    // Shorthands for the current theme's entries.
    static QColor themeColor(int index);
    static QFont themeFont(int index);

    // The icon drawn in one flat colour (the kit's icons are black shapes).
    static QPixmap tintedPixmap(const QIcon &icon, const QSize &size, const QColor &color);

private:
    QtMaterialStyle();
    void announceThemeChange();

    QtMaterialTheme *currentTheme = nullptr;
};
