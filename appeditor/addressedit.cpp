#include "addressedit.h"

#include "editorwidgets.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"

#include <QCoreApplication>
#include <QGridLayout>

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

QGridLayout *addressGrid(QtMaterialLineEdit *subnet, QtMaterialLineEdit *device, QtMaterialLineEdit *channel,
                         const QString &channelCaption)
{
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    const char *captions[] = {QT_TRANSLATE_NOOP("ProjectDialog", "Subnet ID"), QT_TRANSLATE_NOOP("ProjectDialog", "Device ID"),
                              QT_TRANSLATE_NOOP("ProjectDialog", "Channel NO")};
    int column = 0;
    for (QtMaterialLineEdit *edit : {subnet, device, channel}) {
        if (!edit)
            continue;
        const bool ownCaption = column == 2 && !channelCaption.isEmpty();
        grid->addWidget(editorLabel(ownCaption ? channelCaption
                                               : QCoreApplication::translate("ProjectDialog", captions[column])),
                        0, column);
        grid->addWidget(edit, 1, column);
        ++column;
    }
    grid->setRowStretch(2, 1);
    return grid;
}
