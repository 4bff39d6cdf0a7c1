#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Reading numbers out of cell and field texts the way the editors always
// have (a leading number, the rest ignored), without handing any text to a
// printf-style format.
namespace TextNumbers {

// The decimal number at the start of text (leading blanks and a sign
// allowed), limited to the int range; 0 when the text does not start with one.
int leadingInt(const QString &text);

// The unsigned decimal number at the start of text (leading blanks and a '+'
// allowed), saturated at the largest 64-bit value; 0 when there is none.
quint64 leadingUnsigned(const QString &text);

// The whole text read as one decimal number: blanks around it and a sign
// allowed, saturated at the 64-bit range. False when the text holds anything
// else (letters, a number followed by letters, nothing at all).
bool wholeNumber(const QString &text, qint64 &value);

// The text a number field of range min..max stands for once its editing
// ends: a whole number within the range, written in decimal; a greater one
// becomes max, a smaller one, an empty text or one that is not wholly a
// number ("Q2", "7x") becomes min. What the field shows is then exactly the
// number that goes.
QString finishedNumber(const QString &text, qint64 min, qint64 max);

// Up to maxDigits hexadecimal digits at the start of text (leading blanks
// skipped); false, value untouched, when the text does not start with one.
bool leadingHex(const QString &text, int maxDigits, quint64 &value);

// Reads count decimal numbers laid out as literals[0] n literals[1] n ...
// literals[count]: a blank in a literal matches any run of blanks, anything
// else must match exactly, and each number may have leading blanks. Reading
// stops at the first mismatch; numbers not reached keep their values.
// Returns how many numbers were read.
int scanIntegers(const QString &text, const QStringList &literals, int *values, int count);

} // namespace TextNumbers
