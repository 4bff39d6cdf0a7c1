#include "cresizedialog.h"

#include <QFontMetrics>
#include <QResizeEvent>

CResizeDialog::CResizeDialog(QWidget *parent, bool child)
    : QDialog(parent)
{
    if (child)
        setWindowFlags(Qt::Widget);
    else
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void CResizeDialog::setControlId(int id, QWidget *widget)
{
    controls.insert(id, widget);
}

QWidget *CResizeDialog::control(int id) const
{
    return controls.value(id, nullptr);
}

const CResizeDialog::ResizeMapEntry *CResizeDialog::GetResizeMap() const
{
    static const ResizeMapEntry empty[] = {{-1, 0}};
    return empty;
}

void CResizeDialog::InitResize(bool minimumFromInitialSize)
{
    items.clear();
    initialClient = size();
    if (minimumFromInitialSize) {
        minimumAtInit = size();
        setMinimumSize(minimumAtInit);
    }
    for (const ResizeMapEntry *entry = GetResizeMap(); !(entry->id == -1 && entry->flags == 0);
         ++entry) {
        if (entry->id == -1)
            continue;
        if (QWidget *widget = control(entry->id))
            items.append({entry->id, entry->flags, widget->geometry()});
    }
}

void CResizeDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (items.isEmpty() || isMinimized())
        return;
    const int dx = event->size().width() - initialClient.width();
    const int dy = event->size().height() - initialClient.height();
    for (const Item &item : qAsConst(items)) {
        QWidget *widget = control(item.id);
        if (!widget)
            continue;
        // Edges as exclusive coordinates, as the initial rectangle gives them.
        int left = widget->x();
        int top = widget->y();
        int right = left + widget->width();
        int bottom = top + widget->height();
        const int initialRight = item.initial.x() + item.initial.width();
        const int initialBottom = item.initial.y() + item.initial.height();
        if (item.flags & (StretchX | MoveX)) {
            right = initialRight + dx;
            if (item.flags & MoveX)
                left = item.initial.x() + dx;
        }
        if (item.flags & (StretchY | MoveY)) {
            bottom = initialBottom + dy;
            if (item.flags & MoveY)
                top = item.initial.y() + dy;
        }
        if (item.flags & (StretchX | StretchY | MoveX | MoveY | Repaint))
            widget->setGeometry(left, top, qMax(0, right - left), qMax(0, bottom - top));
        if (item.flags & Repaint)
            widget->update();
    }
    update();
}

QSize CResizeDialog::dialogBaseUnits(const QFont &font)
{
    // The average width of the Latin letters and the font's height, as the
    // dialog templates were laid out with.
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int average = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return QSize(qMax(1, average), qMax(1, metrics.height()));
}

QRect CResizeDialog::dialogUnits(int x, int y, int width, int height) const
{
    const QSize base = dialogBaseUnits(font());
    const auto px = [](int units, int baseUnit, int divisor) { return (units * baseUnit + divisor / 2) / divisor; };
    const int left = px(x, base.width(), 4);
    const int top = px(y, base.height(), 8);
    return QRect(left, top, px(x + width, base.width(), 4) - left, px(y + height, base.height(), 8) - top);
}
