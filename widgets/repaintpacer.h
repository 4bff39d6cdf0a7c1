#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

class QWidget;

// Paints a window at most once a display frame. A page's read fills its
// widgets reply by reply, and the job waits for each widget it fills; with
// a paint after every reply each round trip waited for a whole repaint of
// the window. Updates that come within a frame of the last paint are
// painted together when the frame is over, so nothing is shown later than
// a frame after it changed.
//
// While a job runs on the job thread, a paint waits for the job's end: the
// bus sockets share this thread, so a paint inside a job delays its next
// request and reply by the whole paint. A job that runs long still paints
// once every jobHoldMs, so its progress and messages show.
class RepaintPacer : public QObject
{
    Q_OBJECT

public:
    // Paces window (a top-level); the pacer lives as long as it does. With
    // jobs, paints are held while that thread runs.
    static void pace(QWidget *window, QThread *jobs = nullptr);

    static constexpr int frameMs = 16;
    static constexpr int jobHoldMs = 100;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RepaintPacer(QWidget *window, QThread *jobs);
    void requestAgain();

    QWidget *window;
    QPointer<QThread> jobs;
    QElapsedTimer sincePaint;
    QTimer frameEnd;
};
