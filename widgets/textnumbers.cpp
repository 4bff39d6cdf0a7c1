/*
 * Parses numbers by hand, digit by digit, and saturates instead of overflowing. The signed readers
 * share readSigned, which works on a position in the text and moves it only once a digit was
 * found; each caller picks the cap and decides what may follow the number. leadingInt ignores the
 * rest of the text, wholeNumber accepts only blanks there, and scanIntegers carries the position
 * on from one number to the next.
 */
#include "textnumbers.h"

#include <limits>

namespace TextNumbers {

namespace {

int skipBlanks(const QString &text, int pos)
{
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    return pos;
}

// QChar::isDigit would also accept digits of other scripts, for which subtracting '0' gives no
// digit value.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexDigit(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// An optional sign and decimal digits from at, which moves past them; the
// magnitude stops at cap. False when no digit is there.
bool readSigned(const QString &text, int &at, qint64 cap, bool &negative, qint64 &magnitude)
{
    int i = skipBlanks(text, at);
    negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size() || !isAsciiDigit(text.at(i)))
        return false;
    magnitude = 0;
    while (i < text.size() && isAsciiDigit(text.at(i))) {
        const int digit = text.at(i).unicode() - '0';
        // Tested before multiplying, so nothing overflows. With cap 2147483648 and magnitude
        // 214748364, a digit 8 still fits exactly, while a 9 gives the cap. Once there, further
        // digits are read past and leave it there.
        magnitude = magnitude > (cap - digit) / 10 ? cap : magnitude * 10 + digit;
        ++i;
    }
    at = i;
    return true;
}

// A signed decimal number at pos; pos moves past it. False when none is there.
bool readInt(const QString &text, int &pos, int &value)
{
    bool negative = false;
    qint64 magnitude = 0;
    // The cap is one above the int maximum so that -2147483648 can be read; the bound below brings
    // a positive 2147483648 down to 2147483647.
    if (!readSigned(text, pos, qint64(std::numeric_limits<int>::max()) + 1, negative, magnitude))
        return false;
    const qint64 signedValue = negative ? -magnitude : magnitude;
    value = int(qBound(qint64(std::numeric_limits<int>::min()), signedValue, qint64(std::numeric_limits<int>::max())));
    return true;
}

} // namespace

int leadingInt(const QString &text)
{
    int pos = 0;
    int value = 0;
    return readInt(text, pos, value) ? value : 0;
}

quint64 leadingUnsigned(const QString &text)
{
    int at = skipBlanks(text, 0);
    // A '-' is not skipped, so "-5" has no digit here and gives 0.
    if (at < text.size() && text.at(at) == QLatin1Char('+'))
        ++at;
    const quint64 max = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    while (at < text.size() && isAsciiDigit(text.at(at))) {
        const quint64 digit = text.at(at).unicode() - '0';
        value = value > (max - digit) / 10 ? max : value * 10 + digit;
        ++at;
    }
    return value;
}

bool wholeNumber(const QString &text, qint64 &value)
{
    int at = 0;
    bool negative = false;
    qint64 magnitude = 0;
    // With this cap the negation below cannot overflow; the lowest result is -9223372036854775807,
    // one above the type's minimum.
    if (!readSigned(text, at, std::numeric_limits<qint64>::max(), negative, magnitude)
        || skipBlanks(text, at) != text.size())
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

QString finishedNumber(const QString &text, qint64 min, qint64 max)
{
    qint64 value = 0;
    if (!wholeNumber(text, value) || value < min)
        return QString::number(min);
    // For 1..10, "12" gives "10" and " +07 " gives "7". Where max lies below min, min wins.
    return QString::number(value > max ? qMax(min, max) : value);
}

bool leadingHex(const QString &text, int maxDigits, quint64 &value)
{
    int at = skipBlanks(text, 0);
    quint64 result = 0;
    int digits = 0;
    while (at < text.size() && digits < maxDigits && hexDigit(text.at(at)) >= 0) {
        // Above this bound a shift by four would push set bits out of the top. Leading zeros count
        // as digits towards maxDigits, but never lead here.
        if (result > (std::numeric_limits<quint64>::max() >> 4))
            result = std::numeric_limits<quint64>::max();
        else
            result = (result << 4) | quint64(hexDigit(text.at(at)));
        ++at;
        ++digits;
    }
    if (digits == 0)
        return false;
    value = result;
    return true;
}

int scanIntegers(const QString &text, const QStringList &literals, int *values, int count)
{
    int pos = 0;
    auto matchLiteral = [&](const QString &literal) {
        for (const QChar c : literal) {
            if (c.isSpace()) {
                pos = skipBlanks(text, pos);
                continue;
            }
            if (pos >= text.size() || text.at(pos) != c)
                return false;
            ++pos;
        }
        return true;
    };

    int read = 0;
    for (int i = 0; i < count; ++i) {
        // value() gives an empty literal, which matches at once, where the list is shorter than
        // count. With literals "" and ":", "10:5" reads 2 numbers and "10-5" reads 1.
        if (!matchLiteral(literals.value(i)))
            return read;
        if (!readInt(text, pos, values[i]))
            return read;
        ++read;
    }
    return read;
}

} // namespace TextNumbers
