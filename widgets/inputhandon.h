#pragma once

class QEvent;
class QWidget;

// An input event one widget hands on to another: a table's typed key to the
// editor over its cell. Qt sends what a widget leaves unaccepted on to the
// widgets around it, the sender among them, which would hand it on again and
// again until the stack runs out. Handed on here, it reaches the target (and
// what the target passes inside itself) once; what they leave is dropped
// there. GUI thread only.
namespace InputHandOn {

// True when the target, or a widget inside it, took the event.
bool deliver(QWidget *target, QEvent *event);

} // namespace InputHandOn
