#pragma once

class QLineEdit;
class QWidget;

// What the number fields of the logic pages keep: a value above the limit is
// replaced by it as it is typed (or written by a job); an empty or too small
// value gets the lower limit when editing ends, and a From above its To
// takes To's value.
namespace LogicFields {
void keepWithin(QLineEdit *edit, double min, double max);
void keepOrdered(QLineEdit *from, QLineEdit *to);
// Hints, time labels and status lines in the colour that stands out on the
// page's background.
void contrast(QWidget *label);
} // namespace LogicFields
