#pragma once

#include "qtmaterialcheckable.h"

// The kit's radio button. Like any radio button, checking one unchecks its
// siblings (or the others of its exclusive button group).
class QtMaterialRadioButton : public QtMaterialCheckable
{
    Q_OBJECT

public:
    explicit QtMaterialRadioButton(QWidget *parent = nullptr);
    explicit QtMaterialRadioButton(const QString &text, QWidget *parent = nullptr);
};
