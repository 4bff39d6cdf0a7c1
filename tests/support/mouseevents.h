#pragma once

#include <QPoint>

class QWidget;

// Mouse input as a user gives it, for tests that must not call the slots.
namespace MouseEvents {

// The events of a real left double-click at at: press, release, press,
// double-click, release (QTest's double-click alone sends only the third).
void doubleClick(QWidget *widget, const QPoint &at);

} // namespace MouseEvents
