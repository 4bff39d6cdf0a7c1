#pragma once

#include "readhold.h"

#include <QString>

#include <atomic>
#include <functional>

class MyDialog;
class MyMainWindow;

// A record a dialog or a window reads itself, outside a page's blocks, and
// the editors that show it, held as every read's are (ReadHold): they take
// no input until the read came whole, not while it is asked again, not over
// a failed read (the dialog empties them); they are given back as the job
// that read it whole has ended. A Save of it before a good read is refused
// with the dialog's words for that read, never with a word about the
// emptied editors.
class DialogRead : public ReadHold
{
public:
    DialogRead(MyDialog *dialog, const QString &refusal);
    DialogRead(MyMainWindow *window, const QString &refusal);

    // GUI thread, once: showIn, the editors that show the read.
    // GUI thread, as the read is asked again: nothing of it counts as read,
    // and its editors take no input from now.
    void forget();
    // Worker thread, in the job that reads it.
    void landed() { whole = true; }
    void failed() { whole = false; }
    bool isRead() const { return whole; }
    // GUI thread, as its Save is pressed: true, having said why, while no
    // good read stands.
    bool refusesSave() const;

private:
    // Says the refusal on the owner's message bar.
    std::function<void(const QString &)> say;
    QString refusalText;
    std::atomic<bool> whole{false};
};
