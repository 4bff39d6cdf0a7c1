#include "qtmateriallineedit.h"

#include "qtmaterialstyle.h"

QtMaterialLineEdit::QtMaterialLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    init();
}

QtMaterialLineEdit::QtMaterialLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    init();
}

void QtMaterialLineEdit::init()
{
    setStyleSheet(QStringLiteral(
        "QLineEdit{background-color: #263440;border: 1px solid lightGray;height:30px;border-radius: 5px;"
        "color: white;}QLineEdit:hover{background-color: #557FA3;}QLineEdit:focus{background-color: #263440;}"));
    setFont(QtMaterialStyle::themeFont(size));
}

void QtMaterialLineEdit::setFontSize(int fontSize)
{
    size = fontSize;
    setFont(QtMaterialStyle::themeFont(size));
}
