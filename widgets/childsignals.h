#pragma once

class QObject;

// A widget's children can still signal while it is torn down: a visible
// window or dialog that is deleted hides itself in the Qt base destructor,
// after the subclass is gone, and the focus leaving a line edit then reports
// "editing finished" to a slot of an object that no longer exists. A
// destructor calls this first, so no child's signal reaches the receiver.
void detachChildSignals(QObject *receiver);
