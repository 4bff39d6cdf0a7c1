#pragma once

class QLineEdit;

// The value ranges of analogue inputs on the information pages: a signal of
// 0-10 V or 4-20 mA, and the low and high bound of what it measures.
namespace SignalRange {

// While typing: a signal value above 10 (voltage) or 20 (current) becomes that.
void capSignal(QLineEdit *field, bool current);
// When a bound is left: an empty one or one below floor becomes floor; then
// a low bound that is not below the high one becomes floor.
void correctBounds(QLineEdit *left, QLineEdit *low, QLineEdit *high, double floor);

} // namespace SignalRange
