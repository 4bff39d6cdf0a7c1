#include "byteedits.h"

#include "allowemptyvalidators.h"

#include <QLineEdit>

void ByteEdits::digitsOnly(QLineEdit *edit)
{
    edit->setValidator(new AllowEmptyRegExpValidator(QStringLiteral("^[0-9]*$"), edit));
}

void ByteEdits::capTyped(QLineEdit *edit, const QString &text)
{
    if (edit && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void ByteEdits::zeroWhenLeftEmpty(QLineEdit *edit)
{
    if (edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}
