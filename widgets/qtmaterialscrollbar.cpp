#include "qtmaterialscrollbar.h"

#include "qtmaterialstyle.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const int barThickness = 10;
const int minimumHandleLength = 20;
} // namespace

QtMaterialScrollBar::QtMaterialScrollBar(QWidget *parent)
    : QtMaterialScrollBar(Qt::Vertical, parent)
{
}

QtMaterialScrollBar::QtMaterialScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QColor QtMaterialScrollBar::handleColor() const
{
    if (handle.isValid())
        return handle;
    QColor color = QtMaterialStyle::themeColor(Material::DisabledColor);
    color.setAlpha(200);
    return color;
}

void QtMaterialScrollBar::setHandleColor(const QColor &color)
{
    handle = color;
    update();
}

QSize QtMaterialScrollBar::sizeHint() const
{
    return orientation() == Qt::Vertical ? QSize(barThickness, 1) : QSize(1, barThickness);
}

QRect QtMaterialScrollBar::handleRect() const
{
    const int range = maximum() - minimum();
    const bool vertical = orientation() == Qt::Vertical;
    const int track = vertical ? height() : width();
    if (range <= 0 || track <= 0)
        return QRect();
    const qint64 visible = qMax(1, pageStep());
    int length = int(qint64(track) * visible / (range + visible));
    length = qBound(qMin(minimumHandleLength, track), length, track);
    const int start = int(qint64(track - length) * (value() - minimum()) / range);
    return vertical ? QRect(0, start, width(), length) : QRect(start, 0, length, height());
}

int QtMaterialScrollBar::valueAt(int position) const
{
    const QRect handleArea = handleRect();
    const int length = orientation() == Qt::Vertical ? handleArea.height() : handleArea.width();
    const int track = (orientation() == Qt::Vertical ? height() : width()) - length;
    if (track <= 0)
        return minimum();
    const int range = maximum() - minimum();
    return minimum() + int(qint64(qBound(0, position, track)) * range / track);
}

void QtMaterialScrollBar::paintEvent(QPaintEvent *)
{
    const QRect area = handleRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(handleColor());
    const QRectF bar = QRectF(area).adjusted(2, 2, -2, -2);
    const qreal radius = qMin(bar.width(), bar.height()) / 2;
    painter.drawRoundedRect(bar, radius, radius);
}

void QtMaterialScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QRect area = handleRect();
    const bool vertical = orientation() == Qt::Vertical;
    const int position = vertical ? event->pos().y() : event->pos().x();
    const int handleStart = vertical ? area.top() : area.left();
    const int handleLength = vertical ? area.height() : area.width();
    if (!area.contains(event->pos())) {
        // Jump so that the handle's middle lands under the pointer.
        setValue(valueAt(position - handleLength / 2));
        dragOffset = handleLength / 2;
    } else {
        dragOffset = position - handleStart;
    }
    setSliderDown(true);
    event->accept();
}

void QtMaterialScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    if (dragOffset < 0) {
        event->ignore();
        return;
    }
    const int position = orientation() == Qt::Vertical ? event->pos().y() : event->pos().x();
    setSliderPosition(valueAt(position - dragOffset));
    event->accept();
}

void QtMaterialScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragOffset < 0) {
        event->ignore();
        return;
    }
    dragOffset = -1;
    setSliderDown(false);
    event->accept();
}
