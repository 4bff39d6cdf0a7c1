#pragma once

#include <QAbstractSlider>
#include <QColor>

// The kit's slider: a thin track, filled up to a round thumb. Horizontal by
// default; a press on the track jumps the value there and the thumb drags.
class QtMaterialSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit QtMaterialSlider(QWidget *parent = nullptr);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);
    // The set colour, else the primary (0); the track the disabled colour (11).
    QColor thumbColor() const;
    void setThumbColor(const QColor &color);
    QColor trackColor() const;
    void setTrackColor(const QColor &color);

    // The value a press at this point of the widget sets.
    int valueAt(const QPoint &point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int span() const;
    QPointF thumbCentre() const;

    bool themeColors = true;
    QColor thumb;
    QColor track;
};
