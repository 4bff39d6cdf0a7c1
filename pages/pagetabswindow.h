#pragma once

#include "closeaftersave.h"
#include "devicecontext.h"

#include <QMainWindow>

class MyDialog;
class QTabWidget;

// A window of its own whose tabs are pages on the opener's device (the AC
// information window, the IR Learner): the empty menu and status bars of a
// generated form, a tab bar that scrolls, each page handed the window's
// device inside a scroll area. Every change of tab ends this window's reads
// and reloads the new tab, whose read waits for a save that has begun to
// write (another window's jobs go on); closing ends a read too and tells the
// opener once (updateStatus), but waits for such a save too. The opener sets
// the device fields before the pages are built.
class PageTabsWindow : public QMainWindow, public DeviceContext
{
    Q_OBJECT

public:
    ~PageTabsWindow() override;

    void addPage(MyDialog *page, const QString &title);
    MyDialog *pageAt(int index) const;

    QTabWidget *tabWidget = nullptr;

public slots:
    void currentChanged(int index);
    void refreshTab(int index);

signals:
    void updateStatus();

protected:
    PageTabsWindow(const char *className, QWidget *parent);

    // Before the pages are (re)built: every tab goes, and tab changes are ignored.
    void removePages();
    // After: tab changes count again and tab 0 is loaded, once.
    void pagesAdded();
    void closeEvent(QCloseEvent *event) override;

private:

    bool pagesReady = false;
    bool closed = false;
    CloseAfterSave closeAfterSave;
};
