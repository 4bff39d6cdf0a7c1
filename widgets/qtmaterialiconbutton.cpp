/*
 * Shows an icon tinted in one colour, centred in the button, with a ripple clipped to a circle.
 * The colours are resolved when painting or on a press, from an own colour or the theme, so a
 * style change needs just a repaint. event() keeps the ripple layer matched to the button's size.
 */
#include "qtmaterialiconbutton.h"

#include "qtmaterialrippleoverlay.h"
#include "qtmaterialstyle.h"

#include <QEvent>
#include <QPainter>

namespace {
const int padding = 8;
} // namespace

QtMaterialIconButton::QtMaterialIconButton(const QIcon &icon, QWidget *parent)
    : QAbstractButton(parent)
    , ripples(new QtMaterialRippleOverlay(this))
{
    setIcon(icon);
    setIconSize(QSize(24, 24));
    setCursor(Qt::PointingHandCursor);
    // Layouts keep the button at sizeHint(): a 24 pixel icon with 8 pixels of padding on both
    // sides gives 40 by 40.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QtMaterialIconButton::setUseThemeColors(bool value)
{
    themeColors = value;
    update();
}

QColor QtMaterialIconButton::color() const
{
    if (!themeColors && iconColor.isValid())
        return iconColor;
    return QtMaterialStyle::themeColor(Material::TextColor);
}

void QtMaterialIconButton::setColor(const QColor &color)
{
    iconColor = color;
    // One switch serves both colours; an unset disabled colour still comes from the theme.
    themeColors = false;
    update();
}

QColor QtMaterialIconButton::disabledColor() const
{
    if (!themeColors && offColor.isValid())
        return offColor;
    return QtMaterialStyle::themeColor(Material::DisabledColor);
}

void QtMaterialIconButton::setDisabledColor(const QColor &color)
{
    offColor = color;
    themeColors = false;
    update();
}

QSize QtMaterialIconButton::sizeHint() const
{
    return iconSize() + QSize(2 * padding, 2 * padding);
}

bool QtMaterialIconButton::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        ripples->setGeometry(rect());
        // Half the shorter side makes the clip a circle on a square button: 40 by 40 gives 20.
        ripples->setClipRadius(qMin(width(), height()) / 2.0);
    } else if (event->type() == QEvent::StyleChange) {
        update();
    }
    return QAbstractButton::event(event);
}

void QtMaterialIconButton::mousePressEvent(QMouseEvent *event)
{
    // The ripple starts at the centre, wherever the press landed.
    ripples->addRipple(rect().center(), qMin(width(), height()) / 2.0, color());
    QAbstractButton::mousePressEvent(event);
}

void QtMaterialIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap pixmap = QtMaterialStyle::tintedPixmap(icon(), iconSize(), isEnabled() ? color() : disabledColor());
    if (pixmap.isNull())
        return;
    // The pixmap's size is in device pixels: 48 at a ratio of 2 is shown as 24, placed at (40 -
    // 24) / 2 = 8 in a 40 pixel button.
    const QSize shown = pixmap.size() / pixmap.devicePixelRatio();
    painter.drawPixmap(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), pixmap);
}
