#include "logictopolinkdlg.h"

#include "globals.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

LogicTopoLinkDlg::LogicTopoLinkDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("LogicTopoLinkDlg"));
    setWindowTitle(tr("Confirm Ending Point"));
    setFixedSizeScaled(350, 220);

    auto *group = new QGroupBox(tr("Select Ending Point"), this);
    auto *pins = new QGridLayout(group);
    pinGroup = new QButtonGroup(this);
    pinGroup->setExclusive(true);
    for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
        pinButtons[i] = new QRadioButton(tr("Input NO.%1").arg(i + 1), group);
        usedLabels[i] = new QLabel(tr("(Used)"), group);
        usedLabels[i]->setPalette(textPaletteRed);
        usedLabels[i]->hide();
        removeBoxes[i] = new QCheckBox(tr("Remove"), group);
        removeBoxes[i]->hide();
        pinGroup->addButton(pinButtons[i], i);
        pins->addWidget(pinButtons[i], i, 0);
        pins->addWidget(usedLabels[i], i, 1);
        pins->addWidget(removeBoxes[i], i, 2);
        connect(removeBoxes[i], &QCheckBox::toggled, this, &LogicTopoLinkDlg::checkBoxEndingPoint_toggled);
    }
    pins->setRowStretch(LogicTopoTable::pinCount, 1);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("Ok"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    buttons->addWidget(ok);
    buttons->addWidget(exit);

    auto *grid = new QGridLayout(this);
    grid->addWidget(group, 0, 0);
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(2, 1);

    connect(ok, &QPushButton::clicked, this, &LogicTopoLinkDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

LogicTopoTable *LogicTopoLinkDlg::endingTable()
{
    for (LogicTopoTable &table : tables) {
        if (table.tableNo == endTableNo)
            return &table;
    }
    return nullptr;
}

void LogicTopoLinkDlg::initDevice()
{
    const LogicTopoTable *table = endingTable();
    if (!table)
        return;
    for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
        const bool used = table->pinType[i] == PinLink;
        pinButtons[i]->setEnabled(!used);
        usedLabels[i]->setVisible(used);
        removeBoxes[i]->setVisible(used);
    }
}

void LogicTopoLinkDlg::checkBoxEndingPoint_toggled()
{
    LogicTopoTable *table = endingTable();
    for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
        if (sender() != removeBoxes[i])
            continue;
        pinButtons[i]->setEnabled(true);
        usedLabels[i]->hide();
        removeBoxes[i]->hide();
        if (table) {
            table->pinType[i] = 0;
            table->pinSource[i] = 0;
            table->pinText[i].clear();
        }
    }
}

void LogicTopoLinkDlg::pushButtonOk_clicked()
{
    const int pin = pinGroup->checkedId();
    LogicTopoTable *table = endingTable();
    // A table never feeds itself.
    if (pin >= 0 && table && startTableNo > 0 && startTableNo != endTableNo && pinButtons[pin]->isEnabled()) {
        table->pinType[pin] = PinLink;
        table->pinSource[pin] = quint8(startTableNo);
        table->pinText[pin] = QStringLiteral("  Linked To Table: %1").arg(startTableNo);
    }
    accept();
}
