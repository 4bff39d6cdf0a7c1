#include "spintime.h"

#include "threadwidgets.h"

#include <QPointer>

namespace {

using Parts = QVector<QPointer<ThreadSpinBox>>;

// The time the parts show, brought to the nearest the boxes can hold: the
// first part past its range stands at that end and every later part at
// the same end of its own. False when every part showed its own value.
bool intoReach(const Parts &parts)
{
    int first = -1;
    for (int i = 0; i < parts.size() && first < 0; ++i) {
        if (parts.at(i) && parts.at(i)->showsPast())
            first = i;
    }
    if (first < 0)
        return false;
    const bool above = parts.at(first)->shownValue() > parts.at(first)->maximum();
    for (int i = first + 1; i < parts.size(); ++i) {
        if (parts.at(i))
            parts.at(i)->setValue(above ? parts.at(i)->maximum() : parts.at(i)->minimum());
    }
    for (const QPointer<ThreadSpinBox> &part : parts) {
        if (part)
            part->showOwn();
    }
    return true;
}

} // namespace

namespace SpinTime {

void join(const QVector<ThreadSpinBox *> &parts)
{
    Parts held;
    for (ThreadSpinBox *part : parts)
        held << QPointer<ThreadSpinBox>(part);
    for (ThreadSpinBox *part : parts)
        part->setBeforeTouch([held] { return intoReach(held); });
}

int shown(const QVector<ThreadSpinBox *> &parts)
{
    int total = 0;
    for (const ThreadSpinBox *part : parts)
        total = total * 60 + part->shownValue();
    return total;
}

} // namespace SpinTime
