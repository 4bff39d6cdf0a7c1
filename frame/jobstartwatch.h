#pragma once

#include <functional>

class MyDialog;

// Told of every job of a dialog as it starts (GUI thread, MyDialog::startThread),
// before it goes to the worker, and whether it is a save the user pressed: a
// watcher may judge what started it. An empty watcher: none.
void watchJobStarts(std::function<void(const MyDialog *dialog, bool saves)> watcher);
