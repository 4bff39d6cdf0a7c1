#include "addressedit.h"

#include "qtmateriallineedit.h"

#include <QRegularExpressionValidator>

QtMaterialLineEdit *newAddressEdit()
{
    auto *edit = new QtMaterialLineEdit;
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        // A text set from outside (a stored value) keeps its digits only.
        QString digits;
        for (const QChar c : text) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        }
        // Past five digits it is above 255 all the same.
        if (digits.size() > 5 || digits.toInt() > 255)
            digits = QStringLiteral("255");
        if (digits != text)
            edit->setText(digits);
    });
    return edit;
}
