#pragma once

#include <QColor>
#include <QScrollArea>

// A painted, kinetically scrolled panel that holds a page's content; it
// scrolls along one direction only.
class QtMaterialCanvas : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    explicit QtMaterialCanvas(QWidget *parent = nullptr);
    QtMaterialCanvas(Qt::Orientation orientation, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return orient; }
    void setOrientation(Qt::Orientation orientation);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);

    // The set colour, else #263440.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpScrolling();

    Qt::Orientation orient = Qt::Vertical;
    bool themeColors = true;
    QColor background;
};
