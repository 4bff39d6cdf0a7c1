#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class MyDialog;
class MyMainWindow;

// The editors that show what a read fills, in any window that reads (a
// device page, a dialog, a main window): while readWell says the read is not
// whole (asked again, failed, never come) they take no input; once it is,
// they are given back. One the window disabled itself stays the window's.
// Applied as the window asks (a read asked again, the window cleared) and
// as each job of the window it follows ends, right after that job gave back
// what it held, so a read that did not come whole leaves nothing taking
// input, not even for an event's time.
class ReadHold
{
public:
    explicit ReadHold(std::function<bool()> readWell);
    virtual ~ReadHold();
    ReadHold(const ReadHold &) = delete;
    ReadHold &operator=(const ReadHold &) = delete;

    // GUI thread: editors show the read (added to those shown before).
    // given, when set, runs once they were given back: the window settles
    // which of them its own state enables (an edit its box enables).
    void showIn(const QVector<QWidget *> &editors, std::function<void()> given = nullptr);
    // The same, held or given back first as the window next applies it.
    void keep(const QVector<QWidget *> &editors, std::function<void()> given = nullptr);
    // GUI thread: the editors are held or given back as the read stands.
    void apply();
    // Applied again as each job of the window ends (once; the connection
    // goes with this hold).
    void followJobsOf(MyDialog *dialog);
    void followJobsOf(MyMainWindow *window);

private:
    std::function<bool()> readWell;
    QVector<QPointer<QWidget>> editors;
    // The editors disabled for it, given back once read whole.
    QVector<QPointer<QWidget>> disabled;
    std::function<void()> givenBack;
    QMetaObject::Connection jobEnds;
};
