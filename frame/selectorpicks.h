#pragma once

#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class MyDialog;
class QAbstractItemView;
class QButtonGroup;
class QObject;
class QWidget;

// The selectors of a dialog whose pick the dialog base wires to a read
// (MyDialog::declareSelector): a combo's item (activated, or its change of
// item outside a job), a view's row clicked, a spin box's number (a step, a
// number typed once whole, Enter on it), a line edit's number (Enter, or
// the field left with another number), a group of radio buttons' choice
// (a button clicked; its key is the button's place in the group). A key
// other than the one shown
// is read; the key shown is read again while shownReadWell says its read did
// not come whole; a pick made while a job of the dialog runs leaves the
// selector on the key shown and is read once the job has ended (the last
// pick wins, unless one in a selector declared before it waits). A view's
// row moved by anything else outside a job (a focus move, an editor
// closing, rows inserted, removed or sorted, a reset, code that is no fill)
// goes back to the key shown, as does one moved while a job ran once it has
// ended (a view whose dialog follows its entry, followEntry, stays on the
// entry its rows' reordering moved): the row highlighted is always the one
// the dialog acts on.
class SelectorPicks
{
public:
    using PickRead = std::function<void(int key)>;
    // Whether a combo's change of item is a pick: outside a job (a key
    // typed, a test's setCurrentIndex), also during one (no read fills it:
    // the device combo), or never (only activated is).
    enum Changes { ChangeOutsideJobs, ChangeAlwaysPicks, ChangeNoPick };

    explicit SelectorPicks(MyDialog *owner);
    ~SelectorPicks();
    SelectorPicks(const SelectorPicks &) = delete;
    SelectorPicks &operator=(const SelectorPicks &) = delete;

    // shown gives the key shown when the dialog keeps it itself; without it
    // the key shown is the one read last through the selector.
    void declare(QWidget *selector, std::function<int()> shown, std::function<bool()> shownReadWell, PickRead read);
    void declare(QButtonGroup *group, std::function<int()> shown, std::function<bool()> shownReadWell, PickRead read);
    bool isDeclared(const QObject *selector) const { return pickedFor(selector); }
    void setChanges(QWidget *selector, Changes changes);
    void pickInColumn(QWidget *selector, int column);
    // A declared view whose key shown is the dialog's own row: when its rows
    // are reordered outside a job (a header press sorting them), moved(row)
    // gives the row the entry shown now stands on, and the view stays on it.
    void followEntry(QWidget *selector, std::function<void(int row)> moved);
    QVector<QWidget *> declared() const;
    QVector<QButtonGroup *> declaredGroups() const;
    int shownKey(const QObject *selector) const;
    void pick(QObject *selector, int key);
    // The key shown, where not given, becomes the selector's current item:
    // what a job or the dialog set in it is what the dialog shows (as a
    // job starts and as it ends). A line edit's number typed and not picked
    // is no key shown: the key read stays shown until it is picked.
    void syncShown();
    // GUI thread, once a job of the dialog has ended and its words have
    // landed: the selectors resynced, then the pick made meanwhile is read.
    void jobEnded();

    // Set while the dialog sets its selectors itself: no change is a pick.
    bool filling = false;

private:
    struct Picked;
    Picked *pickedFor(const QObject *selector);
    const Picked *pickedFor(const QObject *selector) const;
    void add(QObject *selector, std::function<int()> shown, std::function<bool()> shownReadWell, PickRead read);
    int shownOf(const Picked &picked) const;
    // first was declared before second (both declared).
    bool declaredBefore(const QObject *first, const QObject *second) const;
    // Puts the selector on key without its change being a pick.
    void showKey(QObject *selector, int key);
    void watchRow(Picked &picked, QAbstractItemView *view);
    void rowMoved(QAbstractItemView *view);
    void layoutAboutToChange(QAbstractItemView *view);
    void layoutChanged(QAbstractItemView *view);
    // Puts a view whose row strayed back on the key shown, once the event
    // that moved it has ended.
    void postRowCheck(QWidget *view);
    void takePick(Picked &picked, int key);

    MyDialog *owner;
    std::vector<std::unique_ptr<Picked>> picks;
    // A pick made during a job, read once it has ended.
    QPointer<QObject> pendingSelector;
    int pendingKey = -1;
};
