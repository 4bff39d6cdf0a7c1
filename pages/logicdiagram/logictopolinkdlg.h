#pragma once

#include "logictopotable.h"
#include "mydialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

// Links the starting table's output to a free input pin of the ending table,
// or removes the ending table's links, on a copy of the diagram that the
// editor takes back when the dialog is accepted.
class LogicTopoLinkDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit LogicTopoLinkDlg(QWidget *parent = nullptr);

    void initDevice();

    int startTableNo = -1;
    int endTableNo = -1;
    LogicTopoDiagram tables;

public slots:
    void checkBoxEndingPoint_toggled();
    void pushButtonOk_clicked();

protected:
    QRadioButton *pinButtons[LogicTopoTable::pinCount];
    QLabel *usedLabels[LogicTopoTable::pinCount];
    QCheckBox *removeBoxes[LogicTopoTable::pinCount];
    QButtonGroup *pinGroup;

private:
    LogicTopoTable *endingTable();
};
