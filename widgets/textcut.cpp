/*
 * Shortens texts from the end, by UTF-16 units or by UTF-8 size, and holds a line edit within a
 * UTF-8 size as the user types.
 */
#include "textcut.h"

#include <QLineEdit>

namespace TextCut {

QString leftCharacters(const QString &text, int count)
{
    QString cut = text.left(count);
    // A high surrogate left at the end lost its other half to the cut: one emoji cut to 1 gives an
    // empty text.
    if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

QString withinUtf8Bytes(const QString &text, int maxBytes)
{
    QString shortened = text;
    while (shortened.toUtf8().size() > maxBytes) {
        // Both halves of a surrogate pair go together.
        const int size = shortened.size();
        if (size >= 2 && shortened.at(size - 1).isLowSurrogate() && shortened.at(size - 2).isHighSurrogate())
            shortened.chop(2);
        else
            shortened.chop(1);
    }
    return shortened;
}

bool showsAsRead(const QString &text, const QString &read, int maxBytes)
{
    return text == read || text == withinUtf8Bytes(read, maxBytes);
}

void capUtf8Bytes(QLineEdit *edit, int maxBytes)
{
    // Counts UTF-16 units, each at least one byte in UTF-8, so this refuses no text that would
    // fit.
    edit->setMaxLength(maxBytes);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maxBytes](const QString &text) {
        const QString cut = withinUtf8Bytes(text, maxBytes);
        if (cut == text)
            return;
        const int cursor = edit->cursorPosition();
        // setText emits no textEdited, so the handler does not call itself; it moves the cursor to
        // the end, hence the restore.
        edit->QLineEdit::setText(cut);
        edit->setCursorPosition(qMin(cursor, int(cut.size())));
    });
}

} // namespace TextCut
