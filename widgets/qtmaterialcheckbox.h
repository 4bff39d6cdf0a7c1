#pragma once

#include "qtmaterialcheckable.h"

// The kit's check box: a square that is filled and ticked when checked.
class QtMaterialCheckBox : public QtMaterialCheckable
{
    Q_OBJECT

public:
    explicit QtMaterialCheckBox(QWidget *parent = nullptr);
    explicit QtMaterialCheckBox(const QString &text, QWidget *parent = nullptr);
};
