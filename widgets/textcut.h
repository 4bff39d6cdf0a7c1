#pragma once

#include <QString>

class QLineEdit;

// Shortening editor texts without ever splitting a surrogate pair.
namespace TextCut {

// The first count characters, never half a surrogate pair.
QString leftCharacters(const QString &text, int count);

// text with characters dropped from the end until its UTF-8 form takes at
// most maxBytes.
QString withinUtf8Bytes(const QString &text, int maxBytes);

// Whether text is the text read, or what an editor holding maxBytes of UTF-8
// showed of it: a text the user set back to what its read showed.
bool showsAsRead(const QString &text, const QString &read, int maxBytes);

// Typing into edit stops at a whole character within maxBytes of UTF-8, so
// what it shows is what a save of it sends.
void capUtf8Bytes(QLineEdit *edit, int maxBytes);

} // namespace TextCut
