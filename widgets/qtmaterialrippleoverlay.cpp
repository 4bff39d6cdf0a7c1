#include "qtmaterialrippleoverlay.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
const int rippleDurationMs = 700;
const qreal rippleStartOpacity = 0.35;
} // namespace

QtMaterialRippleOverlay::QtMaterialRippleOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

QtMaterialRippleOverlay::~QtMaterialRippleOverlay()
{
    qDeleteAll(ripples);
}

void QtMaterialRippleOverlay::addRipple(const QPoint &center, qreal radius, const QColor &color)
{
    auto *ripple = new Ripple;
    ripple->center = center;
    ripple->radius = radius;
    ripple->color = color;
    ripple->animation = new QVariantAnimation(this);
    ripple->animation->setStartValue(0.0);
    ripple->animation->setEndValue(1.0);
    ripple->animation->setDuration(rippleDurationMs);
    ripple->animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(ripple->animation, &QVariantAnimation::valueChanged, this, [this, ripple](const QVariant &value) {
        ripple->progress = value.toReal();
        update();
    });
    connect(ripple->animation, &QVariantAnimation::finished, this, [this, ripple] {
        ripples.removeOne(ripple);
        ripple->animation->deleteLater();
        delete ripple;
        update();
    });
    ripples.append(ripple);
    ripple->animation->start();
    update();
}

void QtMaterialRippleOverlay::setClipRadius(qreal radius)
{
    clipRadius = radius;
    update();
}

void QtMaterialRippleOverlay::paintEvent(QPaintEvent *)
{
    if (ripples.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (clipRadius >= 0) {
        QPainterPath clip;
        clip.addRoundedRect(rect(), clipRadius, clipRadius);
        painter.setClipPath(clip);
    }
    for (const Ripple *ripple : qAsConst(ripples)) {
        painter.setOpacity(rippleStartOpacity * (1.0 - ripple->progress));
        painter.setBrush(ripple->color);
        const qreal r = ripple->radius * ripple->progress;
        painter.drawEllipse(QPointF(ripple->center), r, r);
    }
}
