#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// What the number fields of the logic pages keep: a value above the limit is
// replaced by it as it is typed (or written by a job); an empty or too small
// value gets the lower limit when editing ends, and a From above its To
// takes To's value.
namespace LogicFields {

// Limits that may change with the device (an input measured in volts or
// milliamperes), and how a limit is written back.
struct Limits
{
    std::function<double()> min;
    std::function<double()> max;
    // The text of a limit put back; none: the plain number.
    std::function<QString(double)> text;
    // What an empty field becomes; none: the lower limit.
    QString empty;
    // Values below the lower limit are put back while typing, not only on leaving.
    bool lowWhileTyping = false;
    // Only what the user types is put back within the limits: a value a
    // read writes in shows as the device holds it, also beyond limits that
    // a kind picked since has narrowed.
    bool onlyTyped = false;

    static Limits fixed(double min, double max);
};

void keepWithin(QLineEdit *edit, double min, double max);
void keepWithin(QLineEdit *edit, const Limits &limits);
void keepOrdered(QLineEdit *from, QLineEdit *to);
// Hints, time labels and status lines in the colour that stands out on the
// page's background.
void contrast(QWidget *label);
} // namespace LogicFields
