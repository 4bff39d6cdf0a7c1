#include "cclassbtn.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// The system's edge width and height.
constexpr int edge = 2;
constexpr int baseColour = 245;

void drawLine(QPainter &painter, const QColor &colour, int width, QPoint from, QPoint to)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The end point itself is not drawn.
    if (from.x() == to.x())
        to.ry() += to.y() > from.y() ? -1 : 1;
    else
        to.rx() += to.x() > from.x() ? -1 : 1;
    painter.drawLine(from, to);
}

} // namespace

CClassBTN::CClassBTN(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);
}

CClassBTN::FramePens CClassBTN::normalFrame()
{
    return {QColor(250, 196, 88), QColor(251, 202, 106), QColor(252, 210, 121), QColor(229, 151, 0)};
}

CClassBTN::FramePens CClassBTN::focusFrame()
{
    return {QColor(153, 198, 252), QColor(162, 189, 252), QColor(162, 201, 255), QColor(162, 201, 255)};
}

QColor CClassBTN::fillColour(int k, bool hover, bool pressed)
{
    const int redGreen = baseColour - (hover ? k / 4 : k / 3);
    int blue = baseColour - k / 5;
    if (pressed)
        blue = baseColour - (hover ? k / 3 : k / 4);
    return QColor(redGreen, redGreen, blue);
}

void CClassBTN::enterEvent(QEvent *event)
{
    hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void CClassBTN::leaveEvent(QEvent *event)
{
    hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void CClassBTN::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);

    focused = hasFocus();
    pressedLook = focused || isDown() || isDefault();
    area.adjust(edge, edge, -edge, -edge);
    DrawFill(painter, area);
    if (hovered || focused)
        DrawFrame(painter, area);

    QRect textArea = area;
    if (isDown())
        textArea.translate(1, 1);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, Qt::black);
    style()->drawItemText(&painter, textArea, Qt::AlignCenter | Qt::TextShowMnemonic, colours,
                          isEnabled(), text(), QPalette::ButtonText);
}

void CClassBTN::DrawFill(QPainter &painter, const QRect &area)
{
    const int left = area.left();
    const int top = area.top();
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    if (bottom <= top)
        return;
    const int end = (right - left) + edge;
    for (int y = top; y <= bottom - 2; ++y) {
        const int k = qBound(0, (bottom - y) * 63 / (bottom - top), 63);
        painter.fillRect(QRect(left, y, end - left, 1), fillColour(k, hovered, pressedLook));
    }
}

void CClassBTN::DrawFrame(QPainter &painter, const QRect &area)
{
    const bool focusLook = focused && !hovered;
    const FramePens pens = focusLook ? focusFrame() : normalFrame();
    const int left = area.left();
    const int top = area.top();
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    drawLine(painter, pens.left, 3, {left, bottom - 1}, {left, top + 1});
    drawLine(painter, pens.right, 3, {right - 1, bottom - 1}, {right - 1, top});
    drawLine(painter, pens.top, 2, {left - 1, top}, {right - 1, top});
    drawLine(painter, pens.bottom, 2, {left, bottom}, {right - 1, bottom});
    if (focusLook) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
