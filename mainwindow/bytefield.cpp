#include "bytefield.h"

#include <QLineEdit>

namespace ByteField {

qint64 decimalValue(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        // Saturates instead of wrapping: a huge number stays huge.
        if (value < (qint64(1) << 40))
            value = value * 10 + (text.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

void capAt255(QLineEdit *field)
{
    if (field && decimalValue(field->text()) > 255)
        field->setText(QStringLiteral("255"));
}

void fillEmpty(QLineEdit *field)
{
    if (field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}

} // namespace ByteField
