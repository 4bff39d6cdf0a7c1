#pragma once

#include <QScrollBar>

// A thin painted scroll bar: a rounded handle on a transparent groove, no
// arrows. Pressing the groove jumps there; the handle drags.
class QtMaterialScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit QtMaterialScrollBar(QWidget *parent = nullptr);
    explicit QtMaterialScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    QColor handleColor() const;
    void setHandleColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect handleRect() const;
    int valueAt(int position) const;

    QColor handle;
    int dragOffset = -1;   // where in the handle it was grabbed; -1 when not dragging
};
