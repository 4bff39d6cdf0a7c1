#pragma once

#include <QString>

namespace Monitor {

// The number at the start of text the way a C scanner reads it: blanks and a
// sign allowed, reading stops at the first unfit character, at most maxDigits
// digits (0 for no limit), 0 when there is no number. Saturates instead of
// overflowing.
int leadingNumber(const QString &text, int base, int maxDigits = 0);

// The append data with its comma-separated pieces cut until each fits: a
// piece above 255 loses its last character to a piece of its own, a piece
// longer than its limit (2 hex digits, 3 decimal digits) is cut behind it.
// cursor is where the edit's cursor goes after the first cut, or -1 to leave
// it at the end.
struct AppendDataText
{
    QString text;
    int cursor = -1;
    bool changed = false;
};

AppendDataText normaliseAppendData(const QString &text, bool hexadecimal);

} // namespace Monitor
