/*
 * Carries the theme's font and a text colour into a standard group box, which does the painting
 * itself. Settings live in the private object, and updatePalette() and updateFont() push them into
 * the widget. Since the widget keeps the pushed values, they have to run again after a setting or
 * the style changes.
 */
#include "qtmaterialgroupbox.h"

#include "qtmaterialgroupbox_p.h"
#include "qtmaterialstyle.h"

#include <QEvent>

QtMaterialGroupBox::QtMaterialGroupBox(QWidget *parent)
    : QGroupBox(parent)
    , d(new QtMaterialGroupBoxPrivate)
{
    updatePalette();
    updateFont();
}

QtMaterialGroupBox::QtMaterialGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , d(new QtMaterialGroupBoxPrivate)
{
    updatePalette();
    updateFont();
}

QtMaterialGroupBox::QtMaterialGroupBox(const QString &title, int fontSize, QWidget *parent)
    : QtMaterialGroupBox(title, parent)
{
    // The delegated constructor has already applied the default font; this replaces it.
    setFontSize(fontSize);
}

// Defined here because the unique_ptr needs the complete private class to delete it.
QtMaterialGroupBox::~QtMaterialGroupBox() = default;

int QtMaterialGroupBox::fontSize() const
{
    return d->fontSize;
}

void QtMaterialGroupBox::setFontSize(int size)
{
    d->fontSize = size;
    updateFont();
}

bool QtMaterialGroupBox::useThemeColors() const
{
    return d->useThemeColors;
}

void QtMaterialGroupBox::setUseThemeColors(bool value)
{
    if (d->useThemeColors == value)
        return;
    d->useThemeColors = value;
    updatePalette();
    updateFont();
}

QColor QtMaterialGroupBox::textColor() const
{
    if (!d->useThemeColors && d->textColor.isValid())
        return d->textColor;
    return QtMaterialStyle::themeColor(Material::CanvasColor);
}

void QtMaterialGroupBox::setTextColor(const QColor &color)
{
    d->textColor = color;
    // Set before updatePalette(), which asks textColor() and would otherwise still get the theme's
    // colour.
    d->useThemeColors = false;
    updatePalette();
}

bool QtMaterialGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange) {
        updatePalette();
        updateFont();
    }
    return QGroupBox::event(event);
}

void QtMaterialGroupBox::updatePalette()
{
    // Starting from the current palette keeps its other roles. The colour goes to every colour
    // group, so a disabled box has the same title colour.
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::WindowText, textColor());
    setPalette(pal);
}

void QtMaterialGroupBox::updateFont()
{
    setFont(QtMaterialStyle::themeFont(d->fontSize));
}
