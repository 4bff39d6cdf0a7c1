#include "byteedits.h"

#include <QLineEdit>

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
