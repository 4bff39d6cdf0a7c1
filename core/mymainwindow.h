#pragma once

#include <QMainWindow>

// The base of the program's windows: one job at a time on the worker thread,
// started by number, cancelled whenever any other page or window starts one.
class MyMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MyMainWindow(QWidget *parent = nullptr);
    ~MyMainWindow() override;

    void startThread();
    bool isThreadRunning() const { return threadRunning; }

public slots:
    virtual void run();
    virtual void threadStop();
    virtual void setBusy(bool busy);

protected:
    int job = 0;

private:
    bool threadRunning = false;
};
