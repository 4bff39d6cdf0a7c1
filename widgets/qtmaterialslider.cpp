#include "qtmaterialslider.h"

#include "qtmaterialstyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
const int thumbRadius = 7;
const int trackThickness = 2;
const int endMargin = thumbRadius + 2;   // the thumb stays whole at both ends
} // namespace

QtMaterialSlider::QtMaterialSlider(QWidget *parent)
    : QAbstractSlider(parent)
{
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QtMaterialSlider::setUseThemeColors(bool value)
{
    themeColors = value;
    update();
}

QColor QtMaterialSlider::thumbColor() const
{
    if (!themeColors && thumb.isValid())
        return thumb;
    return QtMaterialStyle::themeColor(isEnabled() ? Material::PrimaryColor : Material::DisabledColor);
}

void QtMaterialSlider::setThumbColor(const QColor &color)
{
    thumb = color;
    themeColors = false;
    update();
}

QColor QtMaterialSlider::trackColor() const
{
    if (!themeColors && track.isValid())
        return track;
    return QtMaterialStyle::themeColor(Material::DisabledColor);
}

void QtMaterialSlider::setTrackColor(const QColor &color)
{
    track = color;
    themeColors = false;
    update();
}

QSize QtMaterialSlider::sizeHint() const
{
    const int thickness = 2 * endMargin + 8;
    return orientation() == Qt::Horizontal ? QSize(200, thickness) : QSize(thickness, 200);
}

QSize QtMaterialSlider::minimumSizeHint() const
{
    const int thickness = 2 * endMargin + 8;
    return orientation() == Qt::Horizontal ? QSize(4 * endMargin, thickness) : QSize(thickness, 4 * endMargin);
}

int QtMaterialSlider::span() const
{
    return qMax(1, (orientation() == Qt::Horizontal ? width() : height()) - 2 * endMargin);
}

int QtMaterialSlider::valueAt(const QPoint &point) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const int along = (horizontal ? point.x() : point.y()) - endMargin;
    // Vertical sliders grow upwards.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), qBound(0, along, span()), span(),
                                           horizontal ? invertedAppearance() : !invertedAppearance());
}

QPointF QtMaterialSlider::thumbCentre() const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const int along = QStyle::sliderPositionFromValue(minimum(), maximum(), sliderPosition(), span(),
                                                      horizontal ? invertedAppearance() : !invertedAppearance());
    return horizontal ? QPointF(endMargin + along, height() / 2.0) : QPointF(width() / 2.0, endMargin + along);
}

bool QtMaterialSlider::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        update();
    return QAbstractSlider::event(event);
}

void QtMaterialSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = orientation() == Qt::Horizontal;
    const QPointF centre = thumbCentre();
    const qreal mid = horizontal ? height() / 2.0 : width() / 2.0;

    // The whole track, then the part from the minimum to the thumb.
    const QRectF whole = horizontal ? QRectF(endMargin, mid - trackThickness / 2.0, span(), trackThickness)
                                    : QRectF(mid - trackThickness / 2.0, endMargin, trackThickness, span());
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor());
    painter.drawRect(whole);

    const bool growsFromStart = horizontal ? !invertedAppearance() : invertedAppearance();
    QRectF filled = whole;
    if (horizontal) {
        if (growsFromStart)
            filled.setRight(centre.x());
        else
            filled.setLeft(centre.x());
    } else {
        if (growsFromStart)
            filled.setBottom(centre.y());
        else
            filled.setTop(centre.y());
    }
    painter.setBrush(thumbColor());
    painter.drawRect(filled);

    const qreal radius = isSliderDown() ? thumbRadius + 1 : thumbRadius;
    painter.drawEllipse(centre, radius, radius);
    if (hasFocus()) {
        QColor halo = thumbColor();
        halo.setAlphaF(0.2);
        painter.setBrush(halo);
        painter.drawEllipse(centre, radius + 3, radius + 3);
    }
}

void QtMaterialSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setSliderDown(true);
    setSliderPosition(valueAt(event->pos()));
    event->accept();
}

void QtMaterialSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    setSliderPosition(valueAt(event->pos()));
    event->accept();
}

void QtMaterialSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    setSliderDown(false);
    event->accept();
}
