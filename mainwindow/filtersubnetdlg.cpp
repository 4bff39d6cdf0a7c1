#include "filtersubnetdlg.h"

#include "bytefield.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "queryhelpers.h"
#include "sorttablewidget.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

FilterSubnetDlg::FilterSubnetDlg(QWidget *parent)
    : MyDialog(parent)
    , table(new SortTableWidget(this))
    , field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FilterSubnetDlg"));
    setWindowTitle(tr("Subnet Filtered List"));

    table->setColumnCount(1);
    table->setHorizontalHeaderLabels({tr("Subnet")});
    auto *listBox = new QGroupBox(tr("Subnet Filtered List"), this);
    auto *listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(table);

    auto *currentBox = new QGroupBox(tr("Current Subnet ID"), this);
    auto *grid = new QGridLayout(currentBox);
    grid->addWidget(new QLabel(tr("Subnet ID:"), currentBox), 0, 0);
    grid->addWidget(field, 0, 1);
    auto *add = new QPushButton(tr("Add"), currentBox);
    auto *edit = new QPushButton(tr("Edit"), currentBox);
    auto *remove = new QPushButton(tr("Delete"), currentBox);
    auto *exit = new QPushButton(tr("Exit"), currentBox);
    add->setObjectName(QStringLiteral("pushButtonAdd"));
    edit->setObjectName(QStringLiteral("pushButtonEdit"));
    remove->setObjectName(QStringLiteral("pushButtonDelete"));
    exit->setObjectName(QStringLiteral("pushButtonExit"));
    grid->addWidget(add, 1, 1);
    grid->addWidget(edit, 2, 1);
    grid->addWidget(remove, 3, 1);
    grid->addWidget(exit, 4, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listBox, 3);
    layout->addWidget(currentBox, 2);

    connect(field, &QLineEdit::textChanged, this, &FilterSubnetDlg::textChanged);
    connect(field, &QLineEdit::editingFinished, this, &FilterSubnetDlg::editingFinished);
    connect(add, &QPushButton::clicked, this, &FilterSubnetDlg::pushButtonAdd_clicked);
    connect(edit, &QPushButton::clicked, this, &FilterSubnetDlg::pushButtonEdit_clicked);
    connect(remove, &QPushButton::clicked, this, &FilterSubnetDlg::pushButtonDelete_clicked);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    connect(table, &QTableWidget::itemClicked, this, &FilterSubnetDlg::itemClicked);

    setFixedSizeScaled(300, 250);
    updateTable();
}

void FilterSubnetDlg::updateTable()
{
    table->setRowCount(0);
    QStringList subnets;
    queryIntTextList(QStringLiteral("select * from tbl_filter_subnet order by subnet_id asc"),
                     QStringLiteral("subnet_id"), subnets);
    for (const QString &subnet : subnets) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(subnet));
    }
}

void FilterSubnetDlg::textChanged(QString)
{
    ByteField::capAt255(field);
}

void FilterSubnetDlg::editingFinished()
{
    ByteField::fillEmpty(field);
}

int FilterSubnetDlg::selectedRow() const
{
    const QList<int> rows = table->selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

bool FilterSubnetDlg::subnetExists(int subnet) const
{
    return queryExists(QStringLiteral("select * from tbl_filter_subnet where subnet_id=%1").arg(subnet));
}

void FilterSubnetDlg::pushButtonAdd_clicked()
{
    if (field->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id!"), InfoFailure);
        return;
    }
    const int subnet = int(ByteField::decimalValue(field->text()));
    if (subnetExists(subnet)) {
        emit signalsMessage(tr("Subnet ID has been existed!"), InfoFailure);
        return;
    }
    workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(%1)").arg(subnet));
    updateTable();
    field->clear();
    changed = true;
}

void FilterSubnetDlg::pushButtonEdit_clicked()
{
    const int row = selectedRow();
    if (row < 0) {
        emit signalsMessage(tr("Please select subnet firstly"), InfoFailure);
        return;
    }
    if (field->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id!"), InfoFailure);
        return;
    }
    const QString rowText = table->item(row, 0) ? table->item(row, 0)->text() : QString();
    const int subnet = int(ByteField::decimalValue(field->text()));
    if (subnetExists(subnet) && field->text() != rowText) {
        emit signalsMessage(tr("Subnet ID has been existed!"), InfoFailure);
        return;
    }
    workDatabase.execDML(QStringLiteral("update tbl_filter_subnet set subnet_id=%1 where subnet_id=%2")
                             .arg(subnet)
                             .arg(ByteField::decimalValue(rowText)));
    updateTable();
    field->clear();
    changed = true;
}

void FilterSubnetDlg::pushButtonDelete_clicked()
{
    const int row = selectedRow();
    if (row < 0) {
        emit signalsMessage(tr("Please select the subnet you want to delete"), InfoFailure);
        return;
    }
    if (UserPrompt::warning(this, tr("Warning"), tr("You try to delete the selected subnet,are you sure?"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QString rowText = table->item(row, 0) ? table->item(row, 0)->text() : QString();
    workDatabase.execDML(
        QStringLiteral("delete from tbl_filter_subnet where subnet_id=%1").arg(ByteField::decimalValue(rowText)));
    updateTable();
    field->clear();
    changed = true;
}

void FilterSubnetDlg::itemClicked(QTableWidgetItem *item)
{
    if (item)
        field->setText(table->item(item->row(), 0) ? table->item(item->row(), 0)->text() : item->text());
}
