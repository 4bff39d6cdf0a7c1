#pragma once

#include "readhold.h"

#include <QObject>
#include <QVector>

#include <functional>

class MyDialog;
class QWidget;

// Every input of a dialog over a record of lists not read whole (their read
// failed, they were forgotten) but its exit, held as a read's editors are:
// from the load, as soon as a setback of the lists is told while it is open,
// and after each of its jobs. A dialog that enables controls by its own rule
// applies it again after it does, so a control takes input only where both
// its rule and the hold allow.
class ListSetbackHold : public ReadHold
{
public:
    explicit ListSetbackHold(std::function<bool()> recordStands);
    ~ListSetbackHold() override;

    // GUI thread, once, where the dialog's own release at a job's end is
    // connected already: applied right after it, once more after what a
    // member did at that end, and as a setback is told (from any thread).
    void follow(MyDialog *dialog);
    // GUI thread: the dialog's inputs but exit, taken the first time (the
    // parts of a combo or spin box go with it; wholes are held as one, with
    // all they hold), held or given back as the record stands.
    void holdInputsOf(QWidget *dialog, const QWidget *exit, const QVector<QWidget *> &wholes = {});

private:
    void applyLater();
    // Queued applies go with the hold.
    QObject context;
    bool taken = false;
    int news = 0;
};
