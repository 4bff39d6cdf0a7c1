#pragma once

#include <QString>

class QLineEdit;

// The number fields of the tool dialogs (search, subnet filter, backup,
// restore, own address): a text above 255 becomes "255" while typing, an
// empty field becomes "0" when editing ends, and the field's number is its
// text read as a decimal integer.
namespace ByteField {

// The leading decimal integer of text the way atoi reads it (blanks, a sign,
// digits; anything else ends it); 0 when there is none.
qint64 decimalValue(const QString &text);

void capAt255(QLineEdit *field);
void fillEmpty(QLineEdit *field);

} // namespace ByteField
