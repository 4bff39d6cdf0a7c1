#pragma once

#include "busvaluetypes.h"
#include "devicecontext.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QContextMenuEvent;
class QtMaterialSnackbar;
class BusyIndicator;

// The twin of MyDialog for the program's windows: one job at a time on the
// worker thread, a message bar and a busy indicator.
class MyMainWindow : public QMainWindow, public DeviceContext
{
    Q_OBJECT

public:
    explicit MyMainWindow(QWidget *parent = nullptr);
    ~MyMainWindow() override;

    void startThread();
    bool isThreadRunning() const { return threadRunning; }
    // What a handler of the user's action asks first: false while no job
    // of the window runs; during one the user is told why not, and the
    // handler returns.
    bool pressWaitsForJob();
    QtMaterialSnackbar *messageBar() const { return snackbar; }


public slots:
    virtual void run();
    virtual void refresh();
    virtual void setButtonsBusy(bool busy, bool includeTables);
    virtual void setBusy(bool busy);
    void threadStop();
    void slotsMessage(QString msg, InfoAudioType type);
    void slotsChangeFontSize();
    void onRefresh();

signals:
    void signalsMessage(QString msg, InfoAudioType type = InfoFailure);
    // A job of this window has ended (done or cancelled) and been joined.
    void jobFinished();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QtMaterialSnackbar *snackbar;
    bool threadRunning = false;
    BusyIndicator *progressIndicator;
    // The tables held while the window is busy (setBusy).
    QVector<QPointer<QWidget>> heldTables;
};
