#pragma once

#include "deviceaddress.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class SortTableWidget;

namespace Monitor {

// The list of device addresses that the receive filter uses while
// "Multiple Address" is checked. The opener hands in a copy of its list,
// runs the dialog modally and takes the list back.
class FilterAddressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit FilterAddressDlg(QWidget *parent = nullptr);

    void setAddressList(const DeviceAddressList &list);
    DeviceAddressList addressList() const { return addresses; }
    void refreshTable();

    SortTableWidget *table() const { return tableWidget; }
    QLineEdit *subnetEdit() const { return lineEditSubnet; }
    QLineEdit *deviceEdit() const { return lineEditDevice; }

public slots:
    void pushButtonAdd_clicked();
    void pushButtonDelete_clicked();
    void pushButtonClear_clicked();
    void textChanged(const QString &text);
    void editingFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DeviceAddressList addresses;
    SortTableWidget *tableWidget = nullptr;
    QLineEdit *lineEditSubnet = nullptr;
    QLineEdit *lineEditDevice = nullptr;
};

} // namespace Monitor
