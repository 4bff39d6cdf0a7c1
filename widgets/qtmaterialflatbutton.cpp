/*
 * Paints a push button from a type, a role and the theme's colours, with optional own colours on
 * top. The constructors share init(), and a preset number is split into type and role.
 * foregroundColor() and backgroundColor() resolve the colours at each paint, so setters need just
 * store a value and ask for a repaint. sizeHint() and paintEvent() compute the content width by
 * the same rule, which must stay equal in both or the text no longer fits the hinted size.
 */
#include "qtmaterialflatbutton.h"

#include "qtmaterialrippleoverlay.h"
#include "qtmaterialstyle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {
const int horizontalPadding = 16;
const int iconSpacing = 8;
const int minimumButtonHeight = 36;
} // namespace

QtMaterialFlatButton::QtMaterialFlatButton(QWidget *parent)
    : QPushButton(parent)
{
    init();
}

QtMaterialFlatButton::QtMaterialFlatButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    init();
}

QtMaterialFlatButton::QtMaterialFlatButton(const QString &text, int preset, QWidget *parent)
    : QPushButton(text, parent)
{
    init();
    applyPreset(preset);
}

void QtMaterialFlatButton::init()
{
    // Created first, because the next line and event() use the overlay.
    ripples = new QtMaterialRippleOverlay(this);
    ripples->setClipRadius(radius);
    // Makes Qt repaint when the pointer enters or leaves, which the hover tint in paintEvent()
    // relies on.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setIconSize(QSize(24, 24));
    setFont(QtMaterialStyle::themeFont(fontNumber));
}

void QtMaterialFlatButton::applyPreset(int preset)
{
    // Checked before the split, since a negative number would give a negative remainder and so no
    // valid role.
    if (preset < 0 || preset > 11)
        preset = 0;
    // Preset 10 gives role 10 % 3 = 1 (primary) and type 10 / 3 = 3 (checkable). The role is
    // stored directly, as setButtonType() asks for the repaint.
    buttonRole = Material::ButtonRole(preset % 3);
    setButtonType(Material::ButtonType(preset / 3));
}

void QtMaterialFlatButton::setButtonType(Material::ButtonType value)
{
    type = value;
    // This overrides an earlier setCheckable() by the caller, and leaving the checkable type also
    // clears the checked state.
    setCheckable(type == Material::CheckableButton);
    update();
}

void QtMaterialFlatButton::setRole(Material::ButtonRole value)
{
    buttonRole = value;
    update();
}

void QtMaterialFlatButton::setUseThemeColors(bool value)
{
    themeColors = value;
    update();
}

QColor QtMaterialFlatButton::roleColor() const
{
    switch (buttonRole) {
    case Material::PrimaryRole:
        return QtMaterialStyle::themeColor(Material::PrimaryColor);
    case Material::SecondaryRole:
        return QtMaterialStyle::themeColor(Material::AccentColor);
    default:
        return QtMaterialStyle::themeColor(Material::TextColor);
    }
}

QColor QtMaterialFlatButton::foregroundColor() const
{
    // An own colour is tested before the enabled state, so it also applies while the button is
    // disabled.
    if (!themeColors && foreground.isValid())
        return foreground;
    if (!isEnabled())
        return QtMaterialStyle::themeColor(Material::DisabledColor);
    if (type != Material::ContainedButton)
        return roleColor();
    // A contained button is filled with the role colour, so its text needs the matching contrast
    // colour instead of roleColor().
    switch (buttonRole) {
    case Material::PrimaryRole:
        return QtMaterialStyle::themeColor(Material::PrimaryTextColor);
    case Material::SecondaryRole:
        return QtMaterialStyle::themeColor(Material::AccentTextColor);
    default:
        return QtMaterialStyle::themeColor(Material::CanvasColor);
    }
}

void QtMaterialFlatButton::setForegroundColor(const QColor &color)
{
    foreground = color;
    themeColors = false;
    update();
}

QColor QtMaterialFlatButton::backgroundColor() const
{
    if (!themeColors && background.isValid())
        return background;
    if (!isEnabled())
        return QtMaterialStyle::themeColor(Material::DisabledColor);
    return roleColor();
}

void QtMaterialFlatButton::setBackgroundColor(const QColor &color)
{
    background = color;
    // The switch is shared with the text colour: a foreground stored earlier comes into force too,
    // and an unset one still follows the theme.
    themeColors = false;
    update();
}

void QtMaterialFlatButton::setCornerRadius(qreal value)
{
    radius = value;
    ripples->setClipRadius(radius);
    update();
}

void QtMaterialFlatButton::setFontSize(int size)
{
    fontNumber = size;
    setFont(QtMaterialStyle::themeFont(size));
    updateGeometry();
}

QSize QtMaterialFlatButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    int contentWidth = metrics.horizontalAdvance(text());
    int textHeight = metrics.height();
    if (!icon().isNull()) {
        // The gap counts only between an icon and a text. A 50 pixel text with a 24 pixel icon
        // gives 50 + 24 + 8 = 82, and 82 + 32 = 114 with the padding.
        contentWidth += iconSize().width() + (text().isEmpty() ? 0 : iconSpacing);
        textHeight = qMax(textHeight, iconSize().height());
    }
    return QSize(contentWidth + 2 * horizontalPadding, qMax(minimumButtonHeight, textHeight + 12));
}

bool QtMaterialFlatButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        ripples->setGeometry(rect());
        break;
    case QEvent::StyleChange:
        setFont(QtMaterialStyle::themeFont(fontNumber));
        update();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void QtMaterialFlatButton::mousePressEvent(QMouseEvent *event)
{
    // The diagonal, because no corner lies farther than that from a press inside the button: 80 by
    // 60 gives 100.
    const qreal reach = qSqrt(qreal(width()) * width() + qreal(height()) * height());
    ripples->addRipple(event->pos(), reach, foregroundColor());
    QPushButton::mousePressEvent(event);
}

void QtMaterialFlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the 1 pixel frame on pixel centres, so its straight edges stay
    // sharp and inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor fg = foregroundColor();

    if (type == Material::ContainedButton) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backgroundColor());
        painter.drawRoundedRect(area, radius, radius);
    } else if (type == Material::OutlinedButton) {
        painter.setPen(QPen(backgroundColor(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area, radius, radius);
    }

    // Hover and checked states tint the face in the text colour.
    qreal tint = 0;
    // Checked wins over hover, so the two tints do not add up; a disabled button gets no hover
    // tint.
    if (isChecked())
        tint = 0.2;
    else if (underMouse() && isEnabled())
        tint = 0.1;
    if (tint > 0) {
        QColor overlay = fg;
        overlay.setAlphaF(tint);
        painter.setPen(Qt::NoPen);
        painter.setBrush(overlay);
        painter.drawRoundedRect(area, radius, radius);
    }

    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    const bool hasIcon = !icon().isNull();
    const int contentWidth = textWidth + (hasIcon ? iconSize().width() + (text().isEmpty() ? 0 : iconSpacing) : 0);
    // At width 114 with 82 of content, the icon starts at 16 and the text at 16 + 24 + 8 = 48.
    // Content wider than the button makes x negative, so it is cut at both ends.
    int x = (width() - contentWidth) / 2;
    if (hasIcon) {
        const QPixmap pixmap = QtMaterialStyle::tintedPixmap(icon(), iconSize(), fg);
        painter.drawPixmap(x, (height() - iconSize().height()) / 2, pixmap);
        x += iconSize().width() + iconSpacing;
    }
    painter.setPen(fg);
    painter.setFont(font());
    painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
