#include "appenddatatext.h"

#include <QStringList>

namespace Monitor {

namespace {

constexpr qint64 saturation = 0x7FFFFFFF;

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return 99;
}

int pieceLimit(bool hexadecimal)
{
    return hexadecimal ? 2 : 3;
}

// Whether the number at the start of piece is above 255; stops reading as
// soon as it is.
bool above255(const QString &piece, int base)
{
    int i = 0;
    while (i < piece.size() && piece.at(i).isSpace())
        ++i;
    if (i < piece.size() && (piece.at(i) == QLatin1Char('-') || piece.at(i) == QLatin1Char('+'))) {
        if (piece.at(i) == QLatin1Char('-'))
            return false;
        ++i;
    }
    int value = 0;
    for (; i < piece.size() && digitValue(piece.at(i)) < base; ++i) {
        value = value * base + digitValue(piece.at(i));
        if (value > 255)
            return true;
    }
    return false;
}

// One round over the pieces; the pieces keep their order.
QString splitOnce(const QString &text, bool hexadecimal)
{
    const int limit = pieceLimit(hexadecimal);
    QStringList pieces = text.split(QLatin1Char(','));
    for (QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        if (above255(piece, hexadecimal ? 16 : 10))
            piece.insert(piece.size() - 1, QLatin1Char(','));
        else if (piece.size() > limit)
            piece.insert(limit, QLatin1Char(','));
    }
    return pieces.join(QLatin1Char(','));
}

// What one piece becomes once the rounds have nothing left to cut. A value
// above 255 gives up its last character (a final piece of its own, behind
// everything else the piece becomes); a piece too long keeps its first
// characters (final, as no prefix is worth more) and the rest goes on.
void settlePiece(QString piece, bool hexadecimal, QStringList &out)
{
    const int limit = pieceLimit(hexadecimal);
    const int base = hexadecimal ? 16 : 10;
    QStringList tail;
    for (;;) {
        if (!piece.isEmpty() && above255(piece, base)) {
            tail.prepend(piece.right(1));
            piece.chop(1);
        } else if (piece.size() > limit) {
            out << piece.left(limit);
            piece.remove(0, limit);
        } else {
            out << piece;
            break;
        }
    }
    out << tail;
}

// Where the cursor goes after one round changed before into after: behind the
// piece that was cut, counted over the pieces before the last comma.
int cursorAfter(const QString &before, const QString &after, bool hexadecimal)
{
    const int limit = pieceLimit(hexadecimal);
    QStringList oldPieces = before.split(QLatin1Char(','));
    QStringList newPieces = after.split(QLatin1Char(','));
    oldPieces.removeLast();
    newPieces.removeLast();
    int position = 0;
    const int common = qMin(oldPieces.size(), newPieces.size());
    for (int i = 0; i < common; ++i) {
        const QString &oldPiece = oldPieces.at(i);
        const QString &newPiece = newPieces.at(i);
        if (oldPiece == newPiece) {
            position += oldPiece.size() + 1;
            continue;
        }
        return oldPiece.size() > limit ? position + oldPiece.size() + 1 : position + newPiece.size();
    }
    return -1;
}

} // namespace

int leadingNumber(const QString &text, int base, int maxDigits)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (base == 16 && i + 1 < text.size() && text.at(i) == QLatin1Char('0')
        && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))
        && i + 2 < text.size() && digitValue(text.at(i + 2)) < 16)
        i += 2;
    qint64 value = 0;
    int digits = 0;
    while (i < text.size() && digitValue(text.at(i)) < base && (maxDigits <= 0 || digits < maxDigits)) {
        value = qMin(value * base + digitValue(text.at(i)), saturation);
        ++i;
        ++digits;
    }
    return int(negative ? -value : value);
}

AppendDataText normaliseAppendData(const QString &text, bool hexadecimal)
{
    AppendDataText result;
    const QString firstRound = splitOnce(text, hexadecimal);
    if (firstRound == text) {
        result.text = text;
        return result;
    }
    result.changed = true;
    // The cursor follows the first cut, as when the edit is typed into.
    result.cursor = cursorAfter(text, firstRound, hexadecimal);

    // The later rounds at once: pasted text may need thousands of them.
    QStringList settled;
    const QStringList pieces = firstRound.split(QLatin1Char(','));
    for (const QString &piece : pieces)
        settlePiece(piece, hexadecimal, settled);
    result.text = settled.join(QLatin1Char(','));
    if (result.cursor > result.text.size())
        result.cursor = result.text.size();
    return result;
}

} // namespace Monitor
