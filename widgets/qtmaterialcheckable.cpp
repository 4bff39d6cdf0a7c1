/*
 * Draws a checkable button as an 18 pixel box or circle with its text beside it, and starts a
 * ripple at the mark on a press. The base button keeps the checked state; paintEvent() reads it
 * together with the colours, the label side and the enabled state. markRect() places the mark for
 * both the painting and the ripple, and sizeHint() reserves the same 34 pixel area around it. The
 * colour and position setters store a value and ask for a repaint, while a font change also asks
 * for a new layout.
 */
#include "qtmaterialcheckable.h"

#include "qtmaterialrippleoverlay.h"
#include "qtmaterialstyle.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const int markSize = 18;
const int markMargin = 8;   // around the mark, where its ripple spreads
const int textSpacing = 4;
} // namespace

QtMaterialCheckable::QtMaterialCheckable(Mark mark, QWidget *parent)
    : QAbstractButton(parent)
    , mark(mark)
    , ripples(new QtMaterialRippleOverlay(this))
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(QtMaterialStyle::themeFont(fontNumber));
}

void QtMaterialCheckable::setLabelPosition(LabelPosition value)
{
    position = value;
    update();
}

void QtMaterialCheckable::setUseThemeColors(bool value)
{
    themeColors = value;
    update();
}

// The four own colours share one switch, so setting one of them turns the theme off for the others
// too. Those not set are invalid and still come from the theme: with just a checked colour set,
// the text keeps the theme's text colour. Turning the theme back on leaves the own colours stored.
QColor QtMaterialCheckable::pick(const QColor &own, int themeIndex) const
{
    if (!themeColors && own.isValid())
        return own;
    return QtMaterialStyle::themeColor(themeIndex);
}

QColor QtMaterialCheckable::checkedColor() const { return pick(onColor, Material::PrimaryColor); }
QColor QtMaterialCheckable::uncheckedColor() const { return pick(offColor, Material::TextColor); }
QColor QtMaterialCheckable::textColor() const { return pick(labelColor, Material::TextColor); }
QColor QtMaterialCheckable::disabledColor() const { return pick(greyColor, Material::DisabledColor); }

void QtMaterialCheckable::setCheckedColor(const QColor &color)
{
    onColor = color;
    themeColors = false;
    update();
}

void QtMaterialCheckable::setUncheckedColor(const QColor &color)
{
    offColor = color;
    themeColors = false;
    update();
}

void QtMaterialCheckable::setTextColor(const QColor &color)
{
    labelColor = color;
    themeColors = false;
    update();
}

void QtMaterialCheckable::setDisabledColor(const QColor &color)
{
    greyColor = color;
    themeColors = false;
    update();
}

void QtMaterialCheckable::setFontSize(int size)
{
    fontNumber = size;
    setFont(QtMaterialStyle::themeFont(size));
    // The text width feeds sizeHint(), so the layout has to ask for it again.
    updateGeometry();
}

QSize QtMaterialCheckable::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int markArea = markSize + 2 * markMargin;
    // A 60 pixel text gives 34 + 60 + 4 = 98 in width; without a text the hint is the bare 34
    // pixel mark area.
    const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + textSpacing;
    return QSize(markArea + textWidth, qMax(markArea, metrics.height()));
}

QRect QtMaterialCheckable::markRect() const
{
    const int markArea = markSize + 2 * markMargin;
    // With the label on the left the mark moves to the right edge: at width 98, x is 98 - 34 + 8 =
    // 72, which leaves 8 pixels after the mark.
    const int x = position == LabelPositionLeft ? width() - markArea + markMargin : markMargin;
    return QRect(x, (height() - markSize) / 2, markSize, markSize);
}

bool QtMaterialCheckable::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        ripples->setGeometry(rect());
    else if (event->type() == QEvent::StyleChange)
        setFont(QtMaterialStyle::themeFont(fontNumber));
    return QAbstractButton::event(event);
}

void QtMaterialCheckable::mousePressEvent(QMouseEvent *event)
{
    // The base class toggles on release, so isChecked() still gives the old state here and the
    // ripple takes the colour of the opposite one.
    const QColor color = isChecked() ? uncheckedColor() : checkedColor();
    ripples->addRipple(markRect().center(), markSize, color);
    QAbstractButton::mousePressEvent(event);
}

void QtMaterialCheckable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel pen straddles the outline, so this inset of 1 keeps the stroke inside the 18
    // pixel mark; the box is 16 by 16.
    const QRectF box = QRectF(markRect()).adjusted(1, 1, -1, -1);
    const QColor on = isEnabled() ? checkedColor() : disabledColor();
    const QColor off = isEnabled() ? uncheckedColor() : disabledColor();

    if (mark == Mark::Box) {
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(on);
            painter.drawRoundedRect(box, 2, 2);
            QPainterPath tick;
            tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
            tick.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.3);
            // The tick's colour comes straight from the theme, even with own colours set or the
            // button disabled.
            painter.setPen(QPen(QtMaterialStyle::themeColor(Material::PrimaryTextColor), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        } else {
            painter.setPen(QPen(off, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box, 2, 2);
        }
    } else {
        painter.setPen(QPen(isChecked() ? on : off, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(on);
            // A radius, not a width: 16 * 0.25 = 4 makes a dot 8 pixels across.
            const qreal dot = box.width() * 0.25;
            painter.drawEllipse(box.center(), dot, dot);
        }
    }

    if (text().isEmpty())
        return;
    const int markArea = markSize + 2 * markMargin;
    // The text gets what the mark area leaves and is aligned towards the mark, whose own margin
    // forms the gap.
    const QRect textArea = position == LabelPositionLeft ? QRect(0, 0, width() - markArea, height())
                                                         : QRect(markArea, 0, width() - markArea, height());
    painter.setPen(isEnabled() ? textColor() : disabledColor());
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignVCenter | (position == LabelPositionLeft ? Qt::AlignRight : Qt::AlignLeft),
                     text());
}
