#pragma once

#include <QStringList>

// Every test program fails a test in which a dialog started a job other
// than a save while a pick signal of a widget the dialog base was not told
// of was delivered (or by a call or zero timer that delivery left):
// pickwatcher.cpp.
namespace PickWatcher {

// While one lives such a start is recorded instead of failing the test
// (the watcher's own tests).
class Expected
{
public:
    Expected();
    ~Expected();
    Expected(const Expected &) = delete;
    Expected &operator=(const Expected &) = delete;
    QStringList faults() const;
};

} // namespace PickWatcher
