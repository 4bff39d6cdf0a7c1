#include "editorwidgets.h"

#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"

#include <QCoreApplication>
#include <QIcon>

QtMaterialLabel *editorLabel(const QString &text, int fontSize)
{
    auto *label = new QtMaterialLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (fontSize >= 0)
        label->setFontSize(fontSize);
    return label;
}

QtMaterialFlatButton *saveButton()
{
    auto *save = new QtMaterialFlatButton(QCoreApplication::translate("ProjectDialog", "Save"), 7);
    save->setIcon(QIcon(QStringLiteral(":/myImages/icons/qtmaterial/content/svg/production/ic_save_24px.svg")));
    return save;
}
