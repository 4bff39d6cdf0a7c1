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
    readBytes.clear();
    readText.clear();
    held = bytes;
    valid = true;
    UserMark::clear(shownIn);
}

void HeldValue::read(const QByteArray &bytes, const QString &shownText)
{
    read(bytes);
    readBytes = bytes;
    readText = shownText;
}

QByteArray HeldValue::outText(const QString &now, const QByteArray &chosen, int maxBytes) const
{
    if (!valid)
        return chosen;
    if (!isTouched())
        return held;
    if (readBytes.isEmpty())
        return chosen;
    const bool asRead = maxBytes < 0 ? now == readText : TextCut::showsAsRead(now, readText, maxBytes);
    return asRead ? readBytes : chosen;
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
    readBytes.clear();
    readText.clear();
}

bool HeldValue::isTouched() const
{
    return UserMark::isMarked(shownIn);
}

quint64 HeldValue::serial() const
{
    return UserMark::serial(shownIn);
}
