#include "busyindicator.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
const int spokeCount = 12;
} // namespace

BusyIndicator::BusyIndicator(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Pages do not lay it out; it starts at its own size in their corner.
    resize(sizeHint());
    setVisible(false);
}

void BusyIndicator::setColor(const QColor &color)
{
    wheelColor = color;
    update();
}

void BusyIndicator::setAnimationDelay(int ms)
{
    delayMs = qMax(1, ms);
    if (timer.isActive())
        timer.start(delayMs, this);
}

void BusyIndicator::setDisplayedWhenStopped(bool value)
{
    shownWhenStopped = value;
    if (!timer.isActive())
        setVisible(value);
    update();
}

QSize BusyIndicator::sizeHint() const
{
    return QSize(32, 32);
}

void BusyIndicator::startAnimation()
{
    angle = 0;
    if (!timer.isActive())
        timer.start(delayMs, this);
    show();
    raise();
}

void BusyIndicator::stopAnimation()
{
    timer.stop();
    if (!shownWhenStopped)
        hide();
    update();
}

void BusyIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    angle = (angle + 360 / spokeCount) % 360;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    if (!timer.isActive() && !shownWhenStopped)
        return;
    const int side = qMin(width(), height());
    if (side <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(angle);

    // Twelve spokes, the leading one solid and the rest fading behind it.
    const qreal outer = side / 2.0;
    const qreal inner = outer * 0.38;
    const qreal thickness = outer * 0.16;
    QColor spoke = wheelColor;
    for (int i = 0; i < spokeCount; ++i) {
        spoke.setAlphaF(1.0 - qreal(i) / spokeCount);
        painter.setPen(Qt::NoPen);
        painter.setBrush(spoke);
        painter.drawRoundedRect(QRectF(inner, -thickness / 2, outer - inner, thickness), thickness / 2, thickness / 2);
        painter.rotate(-360.0 / spokeCount);
    }
}
