#include "spintime.h"

#include "threadwidgets.h"

#include <QPointer>

namespace {

using Parts = QVector<QPointer<ThreadSpinBox>>;

// The time the parts show, brought to the nearest the boxes can hold.
// False when every part showed its own value.
bool intoReach(const Parts &parts)
{
    bool past = false;
    QVector<int> shown, minima, maxima;
    for (const QPointer<ThreadSpinBox> &part : parts) {
        if (!part)
            return false;
        past = past || part->showsPast();
        shown << part->shownValue();
        minima << part->minimum();
        maxima << part->maximum();
    }
    if (!past)
        return false;
    const QVector<int> held = SpinTime::nearestHeld(shown, minima, maxima);
    for (int i = 0; i < parts.size(); ++i) {
        parts.at(i)->setValue(held.at(i));
        parts.at(i)->showOwn();
    }
    return true;
}

} // namespace

namespace SpinTime {

QVector<int> nearestHeld(const QVector<int> &shown, const QVector<int> &minima, const QVector<int> &maxima)
{
    QVector<int> held = shown;
    for (int i = 0; i < held.size(); ++i) {
        if (held.at(i) >= minima.at(i) && held.at(i) <= maxima.at(i))
            continue;
        const bool above = held.at(i) > maxima.at(i);
        for (int j = i; j < held.size(); ++j)
            held[j] = above ? maxima.at(j) : minima.at(j);
        break;
    }
    return held;
}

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
