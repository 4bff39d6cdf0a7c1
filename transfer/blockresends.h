#pragma once

#include <QHash>

// The sends of each block of one transfer. A device may ask for a block
// again (its acknowledgement names an earlier one), but one that keeps doing
// so would get the same blocks for ever: once a block has gone out maxSends
// times, the transfer fails instead. Backups count the reads of a block the
// same way.
class BlockResends
{
public:
    // As often as one exchange tries a block before it gives up.
    static constexpr int maxSends = 10;

    // Counts one more send of block k; false, and nothing counted, once it
    // has gone out maxSends times.
    bool take(int k)
    {
        int &sent = sends[k];
        if (sent >= maxSends)
            return false;
        ++sent;
        return true;
    }

private:
    QHash<int, int> sends;
};
