#include "filteraddressdlg.h"

#include "appenddatatext.h"
#include "monitorsocket.h"
#include "sorttablewidget.h"
#include "userprompt.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Monitor {

namespace {

uchar lowByte(const QString &text)
{
    return uchar(leadingNumber(text, 10));
}

} // namespace

FilterAddressDlg::FilterAddressDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FilterAddressDlg"));
    setWindowTitle(tr("Address Filtered List"));
    setFixedSize(500, 350);

    auto *listGroup = new QGroupBox(tr("Address List"), this);
    tableWidget = new SortTableWidget(0, 2, listGroup);
    tableWidget->setObjectName(QStringLiteral("tableWidgetAddress"));
    tableWidget->setHorizontalHeaderLabels({tr("Subnet ID"), tr("Device ID")});
    tableWidget->setColumnWidth(0, 100);
    auto *listLayout = new QVBoxLayout(listGroup);
    listLayout->addWidget(tableWidget);

    auto *addressGroup = new QGroupBox(tr("Address"), this);
    lineEditSubnet = new QLineEdit(addressGroup);
    lineEditSubnet->setObjectName(QStringLiteral("lineEditSubnet"));
    lineEditDevice = new QLineEdit(addressGroup);
    lineEditDevice->setObjectName(QStringLiteral("lineEditDevice"));
    auto *add = new QPushButton(tr("Add"), addressGroup);
    add->setObjectName(QStringLiteral("pushButtonAdd"));
    auto *remove = new QPushButton(tr("Delete"), addressGroup);
    remove->setObjectName(QStringLiteral("pushButtonDelete"));
    auto *clear = new QPushButton(tr("Clear"), addressGroup);
    clear->setObjectName(QStringLiteral("pushButtonClear"));

    auto *edits = new QGridLayout;
    edits->addWidget(new QLabel(tr("Subnet ID:"), addressGroup), 0, 0);
    edits->addWidget(lineEditSubnet, 0, 1);
    edits->addWidget(new QLabel(tr("Device ID:"), addressGroup), 1, 0);
    edits->addWidget(lineEditDevice, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(clear);
    auto *addressLayout = new QVBoxLayout(addressGroup);
    addressLayout->addLayout(edits);
    addressLayout->addLayout(buttons);
    addressLayout->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listGroup, 3);
    layout->addWidget(addressGroup, 2);

    connect(add, &QPushButton::clicked, this, &FilterAddressDlg::pushButtonAdd_clicked);
    connect(remove, &QPushButton::clicked, this, &FilterAddressDlg::pushButtonDelete_clicked);
    connect(clear, &QPushButton::clicked, this, &FilterAddressDlg::pushButtonClear_clicked);
    for (QLineEdit *edit : {lineEditSubnet, lineEditDevice}) {
        connect(edit, &QLineEdit::textChanged, this, &FilterAddressDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &FilterAddressDlg::editingFinished);
    }
}

void FilterAddressDlg::setAddressList(const DeviceAddressList &list)
{
    addresses = list;
    refreshTable();
}

void FilterAddressDlg::refreshTable()
{
    // A header click leaves sorting on for a moment; rows filled while it is
    // on would be moved between their two cells.
    tableWidget->slotCloseSorting();
    tableWidget->setRowCount(0);
    for (const DeviceAddress &address : qAsConst(addresses)) {
        const int row = tableWidget->rowCount();
        tableWidget->insertRow(row);
        tableWidget->setItem(row, 0, new QTableWidgetItem(QString::number(address.subnetId)));
        tableWidget->setItem(row, 1, new QTableWidgetItem(QString::number(address.deviceId)));
    }
}

void FilterAddressDlg::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && leadingNumber(text, 10) > 255)
        edit->setText(QStringLiteral("255"));
}

void FilterAddressDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().isEmpty())
        edit->setText(tr("0"));
}

void FilterAddressDlg::pushButtonAdd_clicked()
{
    if (lineEditSubnet->text().isEmpty() || lineEditDevice->text().isEmpty()) {
        emit monitorSocket.signalsInformation(tr("Please input subnet id and device id!"));
        return;
    }
    const DeviceAddress address{lowByte(lineEditSubnet->text()), lowByte(lineEditDevice->text())};
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        const DeviceAddress listed{lowByte(tableWidget->item(row, 0)->text()),
                                   lowByte(tableWidget->item(row, 1)->text())};
        if (listed == address) {
            emit monitorSocket.signalsInformation(tr("The address has been existed!"));
            return;
        }
    }
    addresses.append(address);
    refreshTable();
    lineEditSubnet->clear();
    lineEditDevice->clear();
}

void FilterAddressDlg::pushButtonDelete_clicked()
{
    if (tableWidget->rowCount() == 0) {
        emit monitorSocket.signalsInformation(tr("There are no addresses!"));
        return;
    }
    const QList<int> rows = tableWidget->selectedRows();
    if (rows.isEmpty()) {
        emit monitorSocket.signalsInformation(tr("Please select the address you want to delete"));
        return;
    }
    // Found by value, so a sorted table removes the right entry.
    for (int row : rows) {
        const DeviceAddress listed{lowByte(tableWidget->item(row, 0)->text()),
                                   lowByte(tableWidget->item(row, 1)->text())};
        const int index = addresses.indexOf(listed);
        if (index >= 0)
            addresses.removeAt(index);
    }
    refreshTable();
}

void FilterAddressDlg::pushButtonClear_clicked()
{
    if (tableWidget->rowCount() == 0) {
        emit monitorSocket.signalsInformation(tr("There are no addresses!"));
        return;
    }
    addresses.clear();
    refreshTable();
}

void FilterAddressDlg::closeEvent(QCloseEvent *event)
{
    if (tableWidget->rowCount() == 0
        && UserPrompt::warning(this, tr("warning"), tr("There are no addresses,are you sure?"),
                               QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace Monitor
