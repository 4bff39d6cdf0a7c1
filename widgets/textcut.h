#pragma once

#include <QString>

// Shortening editor texts without ever splitting a surrogate pair.
namespace TextCut {

// The first count characters, never half a surrogate pair.
QString leftCharacters(const QString &text, int count);

// text with characters dropped from the end until its UTF-8 form takes at
// most maxBytes.
QString withinUtf8Bytes(const QString &text, int maxBytes);

} // namespace TextCut
