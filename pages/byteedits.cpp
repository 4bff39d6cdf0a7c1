#include "byteedits.h"

#include "allowemptyvalidators.h"
#include "spinreach.h"

#include <QLineEdit>

void ByteEdits::digitsOnly(QLineEdit *edit)
{
    edit->setValidator(new AllowEmptyRegExpValidator(QStringLiteral("^[0-9]*$"), edit));
}

void ByteEdits::capTyped(QLineEdit *edit, const QString &text)
{
    // A read's fill is the read's until the user's first edit.
    if (edit && !SpinReach::showsRead(edit) && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void ByteEdits::zeroWhenLeftEmpty(QLineEdit *edit)
{
    if (edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}
