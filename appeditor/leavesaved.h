#pragma once

#include <QString>

class QObject;

// A page that writes its form when the window leaves its host page ("Edit
// Room", "Homepage Setting"), not through a Save button. A page calls
// watchLeave once, after its own tab pages exist: handlers run in the order
// they were connected, so tab pages that write on the same leave go first.
class LeaveSaved
{
public:
    virtual ~LeaveSaved() = default;

    QString leaveHostId() const { return host; }
    // The window's leave of a page: writes when id is the host's.
    void pageLeft(const QString &id);

protected:
    void watchLeave(QObject *page, const QString &hostId);
    virtual void saveOnLeave() = 0;

private:
    QString host;
};
