#pragma once

#include <QMetaObject>

#include <functional>

class MyDialog;
class QObject;

// A window of pages (the device window, the AC information window, the IR
// learner) asked to close while one of its pages saves: the close is held
// and the save let end, so the device is never left with a write cut off;
// once the save's last messages have landed, ended is called with the page.
class CloseAfterSave
{
public:
    // The page of window whose job saves (writing, or a save the user
    // pressed, running or waiting its turn); null when none.
    static MyDialog *savingPage(const QObject *window);
    // Ends the jobs of window's own pages and dialogs (its close): the job
    // of another window or dialog goes on.
    static void stopJobs(const QObject *window);
    // The window's tab switch: its reads end at once, a save runs to its
    // end, or waits its turn and runs (the new tab's read waits for it).
    static void stopReads(const QObject *window);
    // A window or dialog that closes once its page's save has ended (or
    // by cutting it): what the save said goes to the window's opener,
    // where the user still sees it.
    static void passOutcome(MyDialog *page);

    // True when the close must wait (a page saves): ended follows once.
    bool hold(QObject *window, const std::function<void(MyDialog *)> &ended);
    // Whether a held close still waits for a save.
    bool waiting() const { return bool(connection); }

private:
    QMetaObject::Connection connection;
};
