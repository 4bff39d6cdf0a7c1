/*
 * Fills a scroll area's viewport with one flat colour and lets the user drag its content along a
 * single axis. The constructor binds a scrolling gesture to the viewport, then setUpScrolling()
 * installs the bar and the overshoot rules for the current orientation; setOrientation() runs that
 * same step again. The gesture and the overshoot settings both belong to the viewport's scroller,
 * so they have to keep addressing the same widget.
 */
#include "qtmaterialcanvas.h"

#include "qtmaterialscrollbar.h"

#include <QPainter>
#include <QScroller>
#include <QTouchDevice>

QtMaterialCanvas::QtMaterialCanvas(QWidget *parent)
    : QtMaterialCanvas(Qt::Vertical, parent)
{
}

QtMaterialCanvas::QtMaterialCanvas(Qt::Orientation orientation, QWidget *parent)
    : QScrollArea(parent)
    , orient(orientation)
{
    setFrameShape(QFrame::NoFrame);
    // Chosen once, at construction: with no touch device listed a left-button drag scrolls,
    // otherwise a touch does.
    QScroller::grabGesture(viewport(), QTouchDevice::devices().isEmpty() ? QScroller::LeftMouseButtonGesture
                                                                          : QScroller::TouchGesture);
    setUpScrolling();
}

void QtMaterialCanvas::setOrientation(Qt::Orientation orientation)
{
    orient = orientation;
    setUpScrolling();
}

void QtMaterialCanvas::setUseThemeColors(bool value)
{
    if (themeColors == value)
        return;
    themeColors = value;
    viewport()->update();
}

QColor QtMaterialCanvas::backgroundColor() const
{
    // An invalid stored colour falls through to the fixed one, so setBackgroundColor(QColor())
    // brings back the default look.
    if (!themeColors && background.isValid())
        return background;
    return QColor(0x26, 0x34, 0x40);
}

void QtMaterialCanvas::setBackgroundColor(const QColor &color)
{
    background = color;
    themeColors = false;
    viewport()->update();
}

void QtMaterialCanvas::setUpScrolling()
{
    const bool vertical = orient == Qt::Vertical;
    // The scroll area deletes the bar it replaces.
    if (vertical) {
        setVerticalScrollBar(new QtMaterialScrollBar(Qt::Vertical, this));
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setHorizontalScrollBar(new QtMaterialScrollBar(Qt::Horizontal, this));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QScroller *scroller = QScroller::scroller(viewport());
    // This is a copy, so the changes take effect with the setScrollerProperties() call at the end.
    QScrollerProperties properties = scroller->scrollerProperties();
    const QVariant on = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn);
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, vertical ? on : off);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, vertical ? off : on);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.1);
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.1);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.1);
    scroller->setScrollerProperties(properties);
}

void QtMaterialCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // size() is that of the whole area, at least as large as the viewport; the surplus is clipped.
    painter.fillRect(QRect(QPoint(0, 0), size()), backgroundColor());
}
