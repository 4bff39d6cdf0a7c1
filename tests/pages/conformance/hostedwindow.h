#pragma once

// A main window (a MyMainWindow that reads, such as the logic diagram
// editor) judged by the runner's steps, which drive pages: a page stands
// for it. The window stands inside that page as a widget of its own, with
// everything it made; the page says what the window says, hands it the
// device it was given, reads as the window reads (its refresh) and runs no
// job of its own: its jobs are the window's (PageFixture::jobRuns).
#include "mydialog.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class MyMainWindow;
class QGroupBox;

namespace Conformance {

class HostedWindow : public MyDialog
{
public:
    // read: the window's read as its opener starts it (first: the first
    // time) or as the user reads it again.
    using Read = std::function<void(MyMainWindow *window, bool first)>;

    HostedWindow(MyMainWindow *window, Read read);
    ~HostedWindow() override;

    void refresh() override;
    MyMainWindow *hosted() const { return window; }

    // The window has no titled groups: the widgets one read fills (all in
    // one layout of the window) are gathered under a box titled title,
    // standing where the first of them stood, so that a step finds them as
    // a dialog's group. The widgets stay the window's own.
    static QGroupBox *gather(MyMainWindow *window, const QString &title, const QList<QWidget *> &widgets);

private:
    QPointer<MyMainWindow> window;
    Read read;
    bool opened = false;
};

} // namespace Conformance
