/*
 * Keeps the bytes last read or saved for one editor and leaves the question whether the user
 * changed it to UserMark.
 */
#include "heldvalue.h"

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
    // The mark on the editor stays; with valid false, out() returns the chosen code whether marked
    // or not.
    valid = false;
    held.clear();
}

bool HeldValue::isTouched() const
{
    return UserMark::isMarked(shownIn);
}

quint64 HeldValue::serial() const
{
    return UserMark::serial(shownIn);
}
