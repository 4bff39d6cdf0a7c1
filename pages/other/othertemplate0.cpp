#include "othertemplate0.h"

#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RfCommandGroup::RfCommandGroup(DevicePage *page)
    : box(new QGroupBox(QString(), page))
    , lists(new ThreadComboBox(box))
    , list(RfCommands::description(), box)
{
    auto *outer = new QVBoxLayout(box);
    auto *top = new QGridLayout;
    lists->setEditable(false);
    lists->addItems({QObject::tr("DETECT"), QObject::tr("NO DETECT")});
    top->addWidget(new QLabel(QObject::tr("RF Output Command:"), box), 0, 0);
    top->addWidget(lists, 0, 1);
    top->setColumnStretch(2, 1);
    outer->addLayout(top);
    outer->addWidget(list.table(), 1);
}

int RfCommandGroup::currentList() const
{
    return lists->currentIndex() + 1;
}

OtherTemplate0::OtherTemplate0(QWidget *parent)
    : DevicePage(parent)
    , rf(this)
{
    nameTabPage("OtherTemplate0");
    auto *column = new QGridLayout;
    column->setSpacing(20);
    column->addWidget(buildDeviceSelector(), 0, 0);
    column->addWidget(rf.group(), 1, 0);
    column->setRowStretch(1, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addLayout(new QVBoxLayout, 1);

    // The list cannot change under a running read.
    addSelector(rf.listCombo());
    addReadStep([this] { return rf.commands().read(*this, jobList); });
    addJob(2, [this] { rf.commands().read(*this, jobList); });
    startJobOnUserChange(rf.listCombo(), 2);

    connect(this, &MyDialog::dlgChanged, this, &OtherTemplate0::setDlgChanged);
    connect(rf.commands().table(), &QTableWidget::itemDoubleClicked, this,
            &OtherTemplate0::commandTableWidgetItemDoubleClicked);
}

void OtherTemplate0::clearFields()
{
    rf.commands().table()->setRowCount(0);
}

void OtherTemplate0::captureInputs(int job)
{
    Q_UNUSED(job)
    jobList = rf.currentList();
}

void OtherTemplate0::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    rf.commands().edit(*this);
}
