#pragma once

#include "projectdialog.h"

class QtMaterialCheckBox;

// The editor's confirmation box: a text, optionally a check box, and "Ok"
// with or without "Cancel" (layout 1: Ok, Cancel; 2: Cancel, Ok; other: Ok).
class KezMessageBox : public ProjectDialog
{
    Q_OBJECT

public:
    KezMessageBox(const QString &text, int width, int height, bool showCheckBox, int buttonLayout,
                  QWidget *parent = nullptr);

    // The check box at the moment Ok was pressed.
    bool ticked = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialCheckBox *checkBox;
};
