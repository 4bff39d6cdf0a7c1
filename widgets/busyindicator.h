#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

// The spinning wheel that pages and windows show while their job runs. It is
// drawn only while it spins, unless asked to stay visible when stopped, and
// it never takes mouse events.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit BusyIndicator(QWidget *parent = nullptr);

    bool isAnimated() const { return timer.isActive(); }

    QColor color() const { return wheelColor; }
    void setColor(const QColor &color);

    // Milliseconds between two steps of the wheel.
    int animationDelay() const { return delayMs; }
    void setAnimationDelay(int ms);

    bool isDisplayedWhenStopped() const { return shownWhenStopped; }
    void setDisplayedWhenStopped(bool value);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

public slots:
    void startAnimation();
    void stopAnimation();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QBasicTimer timer;
    int angle = 0;
    int delayMs = 40;
    bool shownWhenStopped = false;
    QColor wheelColor = Qt::black;
};
