#include "addressedit.h"

#include "qtmateriallineedit.h"

#include <QRegularExpressionValidator>

QtMaterialLineEdit *newAddressEdit()
{
    auto *edit = new QtMaterialLineEdit;
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        bool number = false;
        const qlonglong value = text.toLongLong(&number);
        // Past the range of a number it is above 255 all the same.
        if ((number && value > 255) || (!number && !text.isEmpty()))
            edit->setText(QStringLiteral("255"));
    });
    return edit;
}
