#include "textcut.h"

namespace TextCut {

QString leftCharacters(const QString &text, int count)
{
    QString cut = text.left(count);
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

} // namespace TextCut
