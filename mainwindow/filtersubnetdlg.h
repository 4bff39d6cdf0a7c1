#pragma once

#include "mydialog.h"

class QLineEdit;
class QTableWidgetItem;
class SortTableWidget;

// The subnet IDs that the device search and the address management offer,
// kept in tbl_filter_subnet. Every accepted change is written at once; the
// opener reloads its subnet selector when changed is set.
class FilterSubnetDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit FilterSubnetDlg(QWidget *parent = nullptr);

    void updateTable();

    bool changed = false;

    SortTableWidget *subnetTable() const { return table; }
    QLineEdit *subnetField() const { return field; }

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonAdd_clicked();
    void pushButtonEdit_clicked();
    void pushButtonDelete_clicked();
    void itemClicked(QTableWidgetItem *item);

private:
    int selectedRow() const;
    bool subnetExists(int subnet) const;

    SortTableWidget *table;
    QLineEdit *field;
};
