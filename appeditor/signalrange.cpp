#include "signalrange.h"

#include <QLineEdit>

namespace SignalRange {

void capSignal(QLineEdit *field, bool current)
{
    const double cap = current ? 20 : 10;
    if (field->text().toDouble() > cap)
        field->setText(QString::number(cap));
}

void correctBounds(QLineEdit *left, QLineEdit *low, QLineEdit *high, double floor)
{
    const QString floorText = QString::number(floor);
    if (left->text().isEmpty() || left->text().toDouble() < floor)
        left->setText(floorText);
    if (high->text().toDouble() <= low->text().toDouble())
        low->setText(floorText);
}

} // namespace SignalRange
