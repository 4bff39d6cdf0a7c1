#include "qtmaterialradiobutton.h"

QtMaterialRadioButton::QtMaterialRadioButton(QWidget *parent)
    : QtMaterialCheckable(Mark::Circle, parent)
{
    setAutoExclusive(true);
}

QtMaterialRadioButton::QtMaterialRadioButton(const QString &text, QWidget *parent)
    : QtMaterialRadioButton(parent)
{
    setText(text);
}
