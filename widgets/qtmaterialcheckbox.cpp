/*
 * Builds the shared checkable button with the box mark, optionally with a text.
 */
#include "qtmaterialcheckbox.h"

QtMaterialCheckBox::QtMaterialCheckBox(QWidget *parent)
    : QtMaterialCheckable(Mark::Box, parent)
{
}

QtMaterialCheckBox::QtMaterialCheckBox(const QString &text, QWidget *parent)
    : QtMaterialCheckable(Mark::Box, parent)
{
    setText(text);
}
