#pragma once

#include <QVector>

class ThreadSpinBox;

// Spin boxes that are the parts of one time, highest first (hours and
// minutes, or hours, minutes and seconds; each part is 60 of the next). A
// part read past its box's range is shown as it came (18:12:15 under hours
// 0-17), and so the time, until the user touches any of the boxes. That
// touch, a key or wheel turn at an end too, puts the time at the nearest
// one the boxes can hold (17:59:59; below a bottom, the lowest) before it
// acts, and from there every box shows and gives its own value: the time
// shown is the time that goes, untouched and touched.
namespace SpinTime {

// GUI thread, once the boxes are built.
void join(const QVector<ThreadSpinBox *> &parts);
// The time the boxes show, in the last part's units (GUI thread).
int shown(const QVector<ThreadSpinBox *> &parts);

} // namespace SpinTime
