#pragma once

#include <QColor>
#include <QString>
#include <QGridLayout>
#include <QWidget>



// A rounded panel that takes the pressed colour while the left button is held
// on it and emits signalsPressed when that button is released over it. It
// takes the keyboard focus too (by Tab), shows it with a ring, comes
// into view in its scroll area when it gets it, and Enter, Return or Space
// press it.
class DynamicWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DynamicWidget(const QColor &color, QWidget *parent = nullptr);

    static QColor pressedColor() { return QColor(85, 127, 163); }
    QColor currentColor() const { return current; }

signals:
    void signalsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor normal;
    QColor current;
    bool pressed = false;
};

// The tile of one row of a project table (or of the add tile, kind 0, or of
// an icon picker): a picture by kind and icon name, the row's name, and
// optionally a delete button in the top right corner.
class ManagerItem : public DynamicWidget
{
    Q_OBJECT

public:
    enum Kind {
        AddTile = 0, Room, Light, AirConditioner, FloorHeat, Curtain, Sensor, PublicScene, Mood, HealthSensor,
        WaterManager, Bms, Appliance
    };

    ManagerItem(int type, int id, const QString &name, const QString &iconName, bool deletable, const QColor &color,
                int width, int height, QWidget *parent = nullptr);

    int type() const { return kind; }
    int id() const { return rowId; }
    QString name() const { return text; }
    QString iconName() const { return icon; }
    void setIconName(const QString &iconName);

    // The resource the tile paints for a kind and icon name; empty for none.
    static QString picturePath(int type, const QString &iconName);

signals:
    void signalsEdit(int type, int id);
    void signalsIconEdit(QString iconName);
    void signalsDelete(int type, int id);

public slots:
    void slotsPressed();
    void pushButtonDelete_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int kind;
    int rowId;
    QString text;
    QString icon;
};

// Tiles of one size placed row by row into a grid across a width W:
// max(1, (W - 1) / T) columns with the spare width shared out as spacing
// (never below 0), 20 between rows, and the stretch on the first empty
// column and row so the tiles keep their places at the top left.
class TileGrid
{
public:
    TileGrid(QGridLayout *grid, int width, int tileWidth);

    static int columns(int width, int tileWidth);
    static int spacing(int width, int tileWidth);

    void add(QWidget *tile);
    // Sets the stretch after the last tile; call once all are added.
    void finish();
    int count() const { return added; }

    // Takes every tile of the kind T out of the layout of panel and deletes it later.
    template<typename T>
    static void clear(QWidget *panel);
    // The tiles of the kind T that panel shows: not those on their way out.
    template<typename T>
    static QList<T *> shown(const QWidget *panel);

private:
    QGridLayout *grid;
    int columnCount;
    int added = 0;
};

void removeTileLater(QGridLayout *grid, QWidget *tile);

class QtMaterialCanvas;
class QtMaterialGroupBox;
// A borderless panel in a scroll area that resizes it, where tiles and pages
// are shown; panel receives the panel.
QtMaterialCanvas *scrollingPanel(QtMaterialGroupBox *&panel);
// The same as the whole of page, in a vertical box.
QtMaterialGroupBox *fillWithScrollingPanel(QWidget *page);

template<typename T>
QList<T *> TileGrid::shown(const QWidget *panel)
{
    QList<T *> tiles;
    for (T *tile : panel->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!tile->property("tileRemoved").toBool())
            tiles << tile;
    }
    return tiles;
}

template<typename T>
void TileGrid::clear(QWidget *panel)
{
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    for (T *tile : panel->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly))
        removeTileLater(grid, tile);
}
