#pragma once

class QLineEdit;
class QString;

// Line edits that hold one byte as a decimal number: they take digits only
// (a letter typed is not taken, so what the edit shows is what goes out);
// while typing, a number above 255 becomes "255"; an edit left empty becomes
// "0". Pages make each such edit (and any edit of an unsigned number) take
// digits only when they build it, and call the others from their textChanged
// and editingFinished slots with the sending edit.
namespace ByteEdits {

void digitsOnly(QLineEdit *edit);
void capTyped(QLineEdit *edit, const QString &text);
void zeroWhenLeftEmpty(QLineEdit *edit);

} // namespace ByteEdits
