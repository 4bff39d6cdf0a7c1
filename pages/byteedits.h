#pragma once

class QLineEdit;
class QString;

// Line edits that hold one byte as a decimal number: while typing, a number
// above 255 becomes "255"; an edit left empty becomes "0". Pages call these
// from their textChanged and editingFinished slots with the sending edit.
namespace ByteEdits {

void capTyped(QLineEdit *edit, const QString &text);
void zeroWhenLeftEmpty(QLineEdit *edit);

} // namespace ByteEdits
