#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QVector>

namespace Material {

// Numbers into the theme's colour table.
enum ThemeColor {
    PrimaryColor = 0,
    PrimaryLightColor = 1,
    PrimaryDarkColor = 2,
    PrimaryTextColor = 3,   // text on the primary colour
    AccentColor = 4,
    AccentLightColor = 5,
    AccentDarkColor = 6,
    AccentTextColor = 7,    // text on the accent colour
    TextColor = 8,
    AlternateTextColor = 9,
    CanvasColor = 10,
    DisabledColor = 11,
    ThemeColorCount = 12
};

// Numbers into the font table: the type scale, largest first.
enum ThemeFont {
    Headline1 = 0,
    Headline2,
    Headline3,
    Headline4,
    Headline5,
    Headline6,
    Subtitle1,
    Subtitle2,
    Body1,      // the default of the kit's widgets
    Body2,
    ButtonFont,
    Caption,
    Overline,
    ThemeFontCount
};

} // namespace Material

// The colours and fonts the kit's widgets paint with, each looked up by
// number. Widgets read it through QtMaterialStyle, which tells them when it
// changes.
class QtMaterialTheme : public QObject
{
    Q_OBJECT

public:
    explicit QtMaterialTheme(QObject *parent = nullptr);

    // An invalid colour for a number outside the table.
    QColor color(int index) const;
    void setColor(int index, const QColor &color);

    // A number outside the table gives the default font (Body1).
    QFont font(int index) const;
    void setFont(int index, const QFont &font);

    // The kit's icon of a category ("navigation", "content", ...) and a name
    // ("close", "save", ...), from the embedded resources.
    static QString iconPath(const QString &category, const QString &name);
    static QIcon icon(const QString &category, const QString &name);

signals:
    void changed();

private:
    QVector<QColor> colors;
    QVector<QFont> fonts;
};
