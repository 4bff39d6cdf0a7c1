#pragma once

#include <QByteArray>

// One value of a record kept apart from a block (a page's own byte, a text, a
// choice): the bytes the device holds, as last read and as last saved, and
// what its editor showed of each. An editor left on what it showed, or set
// back to what the read put there, sends the bytes behind it, also where the
// editor could not show them (a code no choice names, a text that is no valid
// UTF-8, a value a slider clamps). Taken on the GUI thread.
template<class Shown>
class HeldValue
{
public:
    // A read landed: the editor now shows shown for bytes.
    void read(const QByteArray &bytes, const Shown &shown)
    {
        readBytes = heldBytes = bytes;
        readShown = heldShown = shown;
        valid = true;
    }
    // The device took bytes, sent for what the editor showed then.
    void saved(const QByteArray &bytes, const Shown &shown)
    {
        heldBytes = bytes;
        heldShown = shown;
    }
    void clear() { valid = false; }
    bool isRead() const { return valid; }

    // What goes out for the editor's value now; chosen: that value's own code.
    QByteArray out(const Shown &now, const QByteArray &chosen) const
    {
        if (valid && now == heldShown)
            return heldBytes;
        if (valid && now == readShown)
            return readBytes;
        return chosen;
    }
    char outByte(const Shown &now, char chosen) const
    {
        const QByteArray bytes = out(now, QByteArray(1, chosen));
        return bytes.isEmpty() ? chosen : bytes.at(0);
    }

private:
    QByteArray readBytes;
    QByteArray heldBytes;
    Shown readShown{};
    Shown heldShown{};
    bool valid = false;
};
