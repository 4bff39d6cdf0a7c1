#include "qtmaterialtheme.h"

namespace {

QFont robotoFont(qreal pointSize, int weight, qreal letterSpacing)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace

QtMaterialTheme::QtMaterialTheme(QObject *parent)
    : QObject(parent)
{
    // Machines without fonts-roboto get the closest metric-compatible face.
    if (QFont::substitutes(QStringLiteral("Roboto")).isEmpty())
        QFont::insertSubstitution(QStringLiteral("Roboto"), QStringLiteral("Liberation Sans"));

    colors = {
        QColor(0x21, 0x96, 0xF3), // primary
        QColor(0xBB, 0xDE, 0xFB), // primary light
        QColor(0x19, 0x76, 0xD2), // primary dark
        QColor(0xFF, 0xFF, 0xFF), // text on primary
        QColor(0xFF, 0x40, 0x81), // accent
        QColor(0xFF, 0x80, 0xAB), // accent light
        QColor(0xF5, 0x00, 0x57), // accent dark
        QColor(0xFF, 0xFF, 0xFF), // text on accent
        QColor(0x21, 0x21, 0x21), // text
        QColor(0xFF, 0xFF, 0xFF), // alternate text
        QColor(0xFF, 0xFF, 0xFF), // canvas
        QColor(0xBD, 0xBD, 0xBD), // disabled
    };

    fonts = {
        robotoFont(96, QFont::Light, -1.5),
        robotoFont(60, QFont::Light, -0.5),
        robotoFont(48, QFont::Normal, 0),
        robotoFont(34, QFont::Normal, 0.25),
        robotoFont(24, QFont::Normal, 0),
        robotoFont(20, QFont::Medium, 0.15),
        robotoFont(16, QFont::Normal, 0.15),
        robotoFont(14, QFont::Medium, 0.1),
        robotoFont(16, QFont::Normal, 0.5),
        robotoFont(14, QFont::Normal, 0.25),
        robotoFont(14, QFont::Medium, 1.25),
        robotoFont(12, QFont::Normal, 0.4),
        robotoFont(10, QFont::Normal, 1.5),
    };
}

QColor QtMaterialTheme::color(int index) const
{
    return index >= 0 && index < colors.size() ? colors.at(index) : QColor();
}

void QtMaterialTheme::setColor(int index, const QColor &color)
{
    if (index < 0 || index >= colors.size() || colors.at(index) == color)
        return;
    colors[index] = color;
    emit changed();
}

QFont QtMaterialTheme::font(int index) const
{
    return index >= 0 && index < fonts.size() ? fonts.at(index) : fonts.at(Material::Body1);
}

void QtMaterialTheme::setFont(int index, const QFont &font)
{
    if (index < 0 || index >= fonts.size())
        return;
    fonts[index] = font;
    emit changed();
}

QString QtMaterialTheme::iconPath(const QString &category, const QString &name)
{
    return QStringLiteral(":/myImages/icons/qtmaterial/") + category + QStringLiteral("/svg/production/ic_")
           + name + QStringLiteral("_24px.svg");
}

QIcon QtMaterialTheme::icon(const QString &category, const QString &name)
{
    return QIcon(iconPath(category, name));
}
