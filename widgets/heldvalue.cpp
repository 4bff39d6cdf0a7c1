#include "heldvalue.h"

#include "textcut.h"
#include "usermark.h"

void HeldValue::bind(QWidget *editor)
{
    if (shownIn == editor)
        return;
    shownIn = editor;
    UserMark::watch(editor);
}

void HeldValue::read(const QByteArray &bytes)
{
    held = bytes;
    valid = true;
    UserMark::clear(shownIn);
}

void HeldValue::read(const QByteArray &bytes, const QString &shownText)
{
    read(bytes);
    heldText = shownText;
}

void HeldValue::savedText(const QByteArray &bytes, const QString &shownText, quint64 serialAtSave)
{
    saved(bytes, serialAtSave);
    heldText = shownText;
}

QByteArray HeldValue::outText(const QString &now, const QByteArray &chosen, int maxBytes) const
{
    if (!valid)
        return chosen;
    // TRANSITION: an unbound value still compares its text.
    if (!shownIn)
        return now == heldText ? held : chosen;
    if (!isTouched())
        return held;
    const bool asShown = maxBytes < 0 ? now == heldText : TextCut::showsAsRead(now, heldText, maxBytes);
    return asShown ? held : chosen;
}

void HeldValue::saved(const QByteArray &bytes)
{
    held = bytes;
    valid = true;
    UserMark::clear(shownIn);
}

void HeldValue::saved(const QByteArray &bytes, quint64 serialAtSave)
{
    held = bytes;
    valid = true;
    UserMark::clearIf(shownIn, serialAtSave);
}

void HeldValue::clear()
{
    valid = false;
    held.clear();
    heldText.clear();
}

bool HeldValue::isTouched() const
{
    return UserMark::isMarked(shownIn);
}

quint64 HeldValue::serial() const
{
    return UserMark::serial(shownIn);
}
