#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

// One value of a record and the editor that shows it: the bytes the device
// holds (as last read, or as last saved) and the user's mark on the editor
// (UserMark). Untouched since, the value goes back as those bytes, also where
// the editor cannot show them (a code no choice names, a number a slider
// clamps); touched, even back to what it showed, it goes out as the code of
// what the editor holds. GUI thread.
class HeldValue
{
public:
    HeldValue() = default;
    explicit HeldValue(QWidget *editor) { bind(editor); }

    // Watches editor's input for the mark (once per editor).
    void bind(QWidget *editor);
    QWidget *editor() const { return shownIn; }

    // A read reached the editor: bytes are the baseline, the mark is cleared.
    void read(const QByteArray &bytes);
    // The device took bytes: the next baseline. With the serial taken when
    // the save started, an edit typed while it ran stays marked.
    void saved(const QByteArray &bytes);
    void saved(const QByteArray &bytes, quint64 serialAtSave);
    void clear();
    bool isRead() const { return valid; }
    bool isTouched() const;
    quint64 serial() const;
    const QByteArray &bytes() const { return held; }

    // What goes out for the editor now; chosen: the code of what it holds.
    QByteArray out(const QByteArray &chosen) const { return valid && !isTouched() ? held : chosen; }
    char outByte(char chosen) const
    {
        return valid && !isTouched() && !held.isEmpty() ? held.at(0) : chosen;
    }

private:
    QPointer<QWidget> shownIn;
    QByteArray held;
    bool valid = false;
};
