/*
 * Draws the pressable tiles and lays them out in a scrolling grid. A left click or a key ends in
 * signalsPressed, which ManagerItem turns into signalsEdit with its kind and row id and
 * signalsIconEdit with its icon; the delete button leads to signalsDelete instead. TileGrid fixes
 * its column count when it is built, takes tiles through add, and needs finish after the last one,
 * because finish works from the number added. Removal is deferred: removeTileLater marks the tile
 * with a property that TileGrid::shown reads, so a tile awaiting deletion no longer counts as
 * shown.
 */
#include "tiles.h"

#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialiconbutton.h"
#include "qtmaterialstyle.h"
#include "qtmaterialtheme.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

DynamicWidget::DynamicWidget(const QColor &color, QWidget *parent) : QWidget(parent), normal(color), current(color)
{
    // Tab reaches it; a click does not take the focus, so a press never
    // scrolls the panel under the mouse (a drag between tiles ends where it began).
    setFocusPolicy(Qt::TabFocus);
}

void DynamicWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 10, 10);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        // A pen 3 wide reaches 1.5 to each side of its path, so the inset of 1.5 keeps the whole
        // ring inside the widget.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 3));
        painter.drawRoundedRect(QRectF(1.5, 1.5, width() - 3, height() - 3), 9, 9);
    }
}

void DynamicWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Auto-repeat is left out so that holding a key down presses the tile once. Repeats and other
    // keys go to QWidget, which ignores them and so passes them on to the parent.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        event->accept();
        emit signalsPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DynamicWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A tile below the fold scrolls into view when Tab reaches it.
    for (QWidget *up = parentWidget(); up && event->reason() != Qt::MouseFocusReason; up = up->parentWidget()) {
        // Only the nearest scroll area above the tile is moved; the search stops there.
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(this);
            break;
        }
    }
    update();
}

void DynamicWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DynamicWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Remembers that the press began on this tile, since mouseReleaseEvent acts only on a
        // release that follows one.
        pressed = true;
        current = pressedColor();
        update();
    }
    QWidget::mousePressEvent(event);
}

void DynamicWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && pressed) {
        pressed = false;
        current = normal;
        update();
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so the position decides: dragging off the tile cancels the press, though the colour is
        // restored either way.
        const QPoint at = event->pos();
        if (at.x() >= 0 && at.y() >= 0 && at.x() <= width() && at.y() <= height())
            emit signalsPressed();
    }
    QWidget::mouseReleaseEvent(event);
}

ManagerItem::ManagerItem(int type, int id, const QString &name, const QString &iconName, bool deletable,
                         const QColor &color, int width, int height, QWidget *parent)
    : DynamicWidget(color, parent), kind(type), rowId(id), text(name), icon(iconName)
{
    if (deletable) {
        auto *button = new QtMaterialIconButton(QtMaterialTheme::icon(QStringLiteral("navigation"), QStringLiteral("close")));
        button->setColor(Qt::red);
        connect(button, &QAbstractButton::clicked, this, &ManagerItem::pushButtonDelete_clicked);
        auto *grid = new QGridLayout(this);
        grid->addWidget(button, 0, 0, Qt::AlignRight | Qt::AlignTop);
        // The empty row 1 takes the spare height, which holds the button at the top edge.
        grid->setRowStretch(1, 1);
    }
    setFixedSize(width, height);
    connect(this, &DynamicWidget::signalsPressed, this, &ManagerItem::slotsPressed);
}

void ManagerItem::setIconName(const QString &iconName)
{
    // A repaint is enough, as paintEvent works out the picture from the icon name each time.
    icon = iconName;
    update();
}

QString ManagerItem::picturePath(int type, const QString &iconName)
{
    // Adds the extension only when the name does not contain it yet: for a room both "sofa" and
    // "sofa.jpg" end in "room/sofa.jpg".
    const auto named = [&iconName](const char *folder, const char *extension) {
        const QString suffix = QLatin1String(extension);
        return QLatin1String(folder) + iconName + (iconName.contains(suffix) ? QString() : suffix);
    };
    switch (type) {
    case AddTile:
        return QStringLiteral(":/myImages/png/project/add_new_room.png");
    case Room:
        return named(":/myImages/jpg/project/room/", ".jpg");
    case Light:
        return named(":/myImages/png/project/light/", ".png");
    case AirConditioner:
        return QStringLiteral(":/myImages/png/project/edit_room/icon-room-ac.png");
    case FloorHeat:
        return QStringLiteral(":/myImages/png/project/edit_room/icon-room-floorheat.png");
    case Curtain:
        return named(":/myImages/png/project/curtain/", ".png");
    case Sensor:
        return named(":/myImages/png/project/sensor/green/", ".png");
    case PublicScene:
        return QStringLiteral(":/myImages/png/project/settings/icon-settings-publicscene.png");
    case Mood:
        return named(":/myImages/jpg/project/moods/", ".jpg");
    case HealthSensor:
        return QStringLiteral(":/myImages/png/project/edit_room/icon-room-health-sensor.png");
    case WaterManager:
        return QStringLiteral(":/myImages/png/project/edit_room/icon-room-water.png");
    case Bms:
        return named(":/myImages/png/project/bms/", ".png");
    case Appliance:
        return named(":/myImages/png/project/appliances/", ".png");
    default:
        return QString();
    }
}

void ManagerItem::slotsPressed()
{
    // Both signals go out on each press, so a list page can connect to the row and an icon picker
    // to the icon name.
    emit signalsEdit(kind, rowId);
    emit signalsIconEdit(icon);
}

void ManagerItem::pushButtonDelete_clicked()
{
    emit signalsDelete(kind, rowId);
}

void ManagerItem::paintEvent(QPaintEvent *event)
{
    DynamicWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    // A 96 by 96 square in the middle of the tile: at 200 by 150 it starts at x 52, y 27.
    const QRect square((w - 96) / 2, (h - 96) / 2, 96, 96);
    // A path that is empty or names no resource gives a null image, which draws nothing; the tile
    // then shows its colour and name.
    const QImage picture(picturePath(kind, icon));
    const bool photo = kind == Room || kind == Mood;
    if (kind == AddTile) {
        painter.setPen(QColor(31, 41, 51));
        painter.setBrush(QColor(31, 41, 51));
        painter.drawEllipse(square);
        painter.drawImage(QRect(square.x() + 15, square.y() + 15, 66, 66), picture);
    } else if (photo) {
        QPainterPath clip;
        // The same corner radius as the background, so a photo filling the tile does not square
        // off its corners.
        clip.addRoundedRect(QRect(0, 0, w, h), 10, 10);
        painter.setClipPath(clip);
        painter.drawImage(QRect(0, 0, w, h), picture);
        painter.setClipping(false);
    } else if (kind > AddTile && kind <= Appliance) {
        painter.drawImage(square, picture);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setFont(QtMaterialStyle::themeFont(8));
    painter.setPen(Qt::white);
    // Measured after setFont, so that the names are shortened for the font they are drawn in.
    const QFontMetrics metrics(painter.font());
    if (photo) {
        painter.drawText(QRect(10, 10, w - 10, h - 10), Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(text, Qt::ElideRight, w - 10));
    } else {
        painter.drawText(QRect(0, h - 31, w, 30), Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom,
                         metrics.elidedText(text, Qt::ElideRight, w));
    }
}

TileGrid::TileGrid(QGridLayout *layout, int width, int tileWidth)
    : grid(layout), columnCount(columns(width, tileWidth))
{
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setHorizontalSpacing(spacing(width, tileWidth));
    grid->setVerticalSpacing(20);
}

// The 1 taken off the width makes an exact fit drop a column and leave room for gaps: 800 across
// with tiles of 200 gives 799 / 200 = 3. A tile width of 0 or less gives 1 instead of a division
// by zero.
int TileGrid::columns(int width, int tileWidth)
{
    return tileWidth > 0 ? qMax(1, (width - 1) / tileWidth) : 1;
}

int TileGrid::spacing(int width, int tileWidth)
{
    // Shares the spare width over one gap more than there are columns: 800 - 3 * 200 = 200, over 4
    // gaps, is 50. A tile wider than the page would give a negative gap, hence the floor of 0.
    const int c = columns(width, tileWidth);
    return qMax(0, (width - c * tileWidth) / (c + 1));
}

void TileGrid::add(QWidget *tile)
{
    // With 3 columns the fifth tile, added being 4, lands in row 1, column 1.
    grid->addWidget(tile, added / columnCount, added % columnCount);
    ++added;
}

void TileGrid::finish()
{
    // Stretches of an earlier filling would pull the tiles apart.
    for (int i = 0; i < grid->columnCount(); ++i)
        grid->setColumnStretch(i, 0);
    for (int i = 0; i < grid->rowCount(); ++i)
        grid->setRowStretch(i, 0);
    // Rounds up, which is also the index of the first empty row: 7 tiles in 3 columns fill rows 0
    // to 2 and row 3 gets the stretch. With no tiles, row 0 and column 0 get it.
    const int rows = added / columnCount + (added % columnCount ? 1 : 0);
    grid->setColumnStretch(added < columnCount ? added : columnCount, 1);
    grid->setRowStretch(rows, 1);
}

// The scroll area is returned without a parent, so the caller must place it in a layout or own it.
QtMaterialCanvas *scrollingPanel(QtMaterialGroupBox *&panel)
{
    panel = new QtMaterialGroupBox;
    panel->setTitle(QString());
    panel->setStyleSheet(QStringLiteral("QGroupBox{border:none;}"));
    auto *scroll = new QtMaterialCanvas;
    scroll->setWidget(panel);
    scroll->setWidgetResizable(true);
    return scroll;
}

QtMaterialGroupBox *fillWithScrollingPanel(QWidget *page)
{
    QtMaterialGroupBox *panel = nullptr;
    // The page must not have a layout yet, since Qt does not replace an existing one here.
    auto *box = new QVBoxLayout(page);
    box->setSizeConstraint(QLayout::SetNoConstraint);
    box->addWidget(scrollingPanel(panel));
    return panel;
}

// Uses deleteLater because the tile may be removed from a handler of its own signal, and
// mouseReleaseEvent still uses the tile after emitting. The grid may be null, as when clear finds
// no grid layout on the panel.
void removeTileLater(QGridLayout *grid, QWidget *tile)
{
    if (grid)
        grid->removeWidget(tile);
    tile->setProperty("tileRemoved", true);
    tile->hide();
    tile->deleteLater();
}
