#pragma once

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>

class MyDialog;
class MyMainWindow;

// A record a dialog or a window reads itself, outside a page's blocks, and
// the editors that show it. As a page's block, its editors take no input until the read
// came whole: not while it is asked again, not over a failed read (the
// dialog empties them); they are given back as the job that read it whole
// has ended. A Save of it before a good read is refused with the dialog's
// words for that read, never with a word about the emptied editors.
class DialogRead
{
public:
    DialogRead(MyDialog *dialog, const QString &refusal);
    DialogRead(MyMainWindow *window, const QString &refusal);
    ~DialogRead();
    DialogRead(const DialogRead &) = delete;
    DialogRead &operator=(const DialogRead &) = delete;

    // GUI thread, once: the editors that show the read. given, when set,
    // runs once they were given back: the dialog settles which of them its
    // own state enables (an edit its box enables).
    void showIn(const QVector<QWidget *> &editors, std::function<void()> given = nullptr);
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
    // GUI thread: the editors are held or given back as the read stands.
    void apply();

private:
    // Says the refusal on the owner's message bar.
    std::function<void(const QString &)> say;
    QString refusalText;
    std::atomic<bool> whole{false};
    QVector<QPointer<QWidget>> editors;
    // The editors disabled for it, given back once read whole.
    QVector<QPointer<QWidget>> disabled;
    std::function<void()> givenBack;
    // To the dialog's end of a job, cut as this goes (before the dialog).
    QMetaObject::Connection jobEnds;
};
