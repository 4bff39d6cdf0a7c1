#pragma once

#include <QString>
#include <QVariant>

// The three ways a column of another database's row is read before it is
// bound into one of ours: as a 32-bit integer (NULL and text that is not a
// number give 0), as text (NULL gives empty text, never NULL) and as a real
// (single precision, rounded to six decimals; NULL gives 0.0). A column the
// row lacks reads like NULL. A number outside the 32-bit range reads like
// text that is no number.
int conversionInt(const QVariant &value);
// The same integer, false (and number untouched) for NULL, text that is no
// number and numbers outside the 32-bit range.
bool conversionIntChecked(const QVariant &value, int *number);
// Whether a room column holds a room: a number of 0 or more (0 the homepage).
bool isRoomNumberValue(const QVariant &value);
// The room of an item read from another database: its number, or NULL (no
// room) when the value names none. Read as an integer, such a value would
// put the item on the homepage (0) or keep the number of a room refused.
QVariant itemRoomValue(const QVariant &value);
QString conversionText(const QVariant &value);
double conversionReal(const QVariant &value);

// kind is 'i', 't' or 'r'.
QVariant convertedValue(const QVariant &value, char kind);

// The kind of a declared SQL column type: integer types 'i', float and real
// 'r', everything else 't'.
char conversionKindOfType(const QString &declaredType);
