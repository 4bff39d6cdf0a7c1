#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Paints a window at most once a display frame. A page's read fills its
// widgets reply by reply, and the job waits for each widget it fills; with
// a paint after every reply each round trip waited for a whole repaint of
// the window. Updates that come within a frame of the last paint are
// painted together when the frame is over, so nothing is shown later than
// a frame after it changed.
class RepaintPacer : public QObject
{
    Q_OBJECT

public:
    // Paces window (a top-level); the pacer lives as long as it does.
    static void pace(QWidget *window);

    static constexpr int frameMs = 16;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit RepaintPacer(QWidget *window);

    QWidget *window;
    QElapsedTimer sincePaint;
    QTimer frameEnd;
};
