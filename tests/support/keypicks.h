#pragma once

// The roads of a key combo's pick on a page whose key chooses what it reads,
// against the simulated device, with the combo used as a person uses it: a
// key whose read failed picked again reads it again, a key picked during a
// job is read after it, a key read well picked again reads nothing.
#include <QByteArray>
#include <QString>

#include <functional>

class DevicePage;
class QComboBox;
class SimDevice;

namespace KeyPicks {

struct Road
{
    DevicePage *page = nullptr;
    QComboBox *combo = nullptr;
    // The item picked, and the read that item's key sends: the operation
    // and the lead of the request content naming the key.
    int item = 0;
    quint16 operation = 0;
    QByteArray key;
    // What the page says when that read gets no answer.
    QString failure;
    // What the page shows of the key read (empty: nothing).
    std::function<QString()> shown;
};

// The device silent to the key's read while the item is picked: the page says
// the failure and shows nothing of the key. The device answers again after.
void pickFails(SimDevice *device, const Road &road);
// The device silent to the key's read while fail() (a read the page starts)
// runs, then answering again.
void readFails(SimDevice *device, const Road &road, const std::function<void()> &fail);
// The item picked again: the key's read goes out again, nothing is said and
// the page shows good; picked once more, read well, nothing is read.
void pickedAgainReads(SimDevice *device, const Road &road, const QString &good);
// The item picked while a job of the page runs (start() starts it): the
// combo stays on what the job reads until it has ended, then shows the item,
// the key's read went out last and the page shows good.
void pickDuringJobIsReadAfter(SimDevice *device, const Road &road, const std::function<void()> &start,
                              const QString &good);

} // namespace KeyPicks
