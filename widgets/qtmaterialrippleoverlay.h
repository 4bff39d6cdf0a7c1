#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QWidget>

class QVariantAnimation;

// A see-through layer that draws the spreading circles of presses over the
// widgets below it. It never takes mouse events.
class QtMaterialRippleOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit QtMaterialRippleOverlay(QWidget *parent = nullptr);
    ~QtMaterialRippleOverlay() override;

    // A ripple that grows from center to radius while it fades out.
    void addRipple(const QPoint &center, qreal radius, const QColor &color = QColor(Qt::white));
    // Ripples still being drawn.
    int rippleCount() const { return ripples.size(); }

    // Keeps ripples inside a rounded rectangle of the overlay (buttons).
    void setClipRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Ripple {
        QPoint center;
        qreal radius = 0;
        QColor color;
        qreal progress = 0;
        QVariantAnimation *animation = nullptr;
    };

    QList<Ripple *> ripples;
    qreal clipRadius = -1;
};
