#include "qtmaterialswitch.h"

#include "qtmaterialstyle.h"

#include <QEvent>
#include <QPainter>

namespace {
const int trackWidth = 36;
const int trackHeight = 14;
const int thumbDiameter = 20;
const int textSpacing = 10;
} // namespace

QtMaterialSwitch::QtMaterialSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(QtMaterialStyle::themeFont(fontNumber));
}

QtMaterialSwitch::QtMaterialSwitch(const QString &text, QWidget *parent)
    : QtMaterialSwitch(parent)
{
    setText(text);
}

void QtMaterialSwitch::setUseThemeColors(bool value)
{
    themeColors = value;
    update();
}

QColor QtMaterialSwitch::activeColor() const
{
    return !themeColors && active.isValid() ? active : QtMaterialStyle::themeColor(Material::PrimaryColor);
}

void QtMaterialSwitch::setActiveColor(const QColor &color)
{
    active = color;
    themeColors = false;
    update();
}

QColor QtMaterialSwitch::inactiveColor() const
{
    return !themeColors && inactive.isValid() ? inactive : QtMaterialStyle::themeColor(Material::CanvasColor);
}

void QtMaterialSwitch::setInactiveColor(const QColor &color)
{
    inactive = color;
    themeColors = false;
    update();
}

QColor QtMaterialSwitch::textColor() const
{
    return !themeColors && label.isValid() ? label : QtMaterialStyle::themeColor(Material::TextColor);
}

void QtMaterialSwitch::setTextColor(const QColor &color)
{
    label = color;
    themeColors = false;
    update();
}

void QtMaterialSwitch::setFontSize(int size)
{
    fontNumber = size;
    setFont(QtMaterialStyle::themeFont(size));
    updateGeometry();
}

QSize QtMaterialSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int textWidth = text().isEmpty() ? 0 : textSpacing + metrics.horizontalAdvance(text());
    return QSize(trackWidth + 4 + textWidth, qMax(thumbDiameter + 8, metrics.height()));
}

bool QtMaterialSwitch::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        setFont(QtMaterialStyle::themeFont(fontNumber));
    return QAbstractButton::event(event);
}

void QtMaterialSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal mid = height() / 2.0;
    const QRectF trackArea(4, mid - trackHeight / 2.0, trackWidth - 4, trackHeight);

    const QColor disabled = QtMaterialStyle::themeColor(Material::DisabledColor);
    QColor trackFill = isEnabled() ? (isChecked() ? activeColor() : disabled) : disabled;
    trackFill.setAlphaF(isChecked() ? 0.5 : 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackFill);
    painter.drawRoundedRect(trackArea, trackHeight / 2.0, trackHeight / 2.0);

    const qreal thumbX = isChecked() ? 2 + trackWidth - thumbDiameter : 2;
    painter.setBrush(isEnabled() ? (isChecked() ? activeColor() : inactiveColor()) : disabled);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.drawEllipse(QRectF(thumbX, mid - thumbDiameter / 2.0, thumbDiameter, thumbDiameter));

    if (text().isEmpty())
        return;
    painter.setPen(isEnabled() ? textColor() : disabled);
    painter.setFont(font());
    const int x = trackWidth + 4 + textSpacing;
    painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
