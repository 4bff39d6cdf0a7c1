#pragma once

#include "cresizedialog.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace dravic {

// "Product" (dialog 144): the maker's products and the model each uses.
// A product row is known by its model, name, module number and remark.
class CProductDlg : public CResizeDialog
{
    Q_OBJECT

public:
    explicit CProductDlg(QWidget *parent = nullptr);

    void refreshProductList();

    QTreeWidget *productList() const { return products; }
    QComboBox *deviceTypeList() const { return deviceTypes; }
    QLineEdit *productNameEdit() const { return nameField; }
    QLineEdit *moduleNoEdit() const { return moduleField; }
    QLineEdit *remarkEdit() const { return remarkField; }

public slots:
    void OnClickProductList();
    void OnNew();
    void OnModify();
    void OnDelete();

private:
    void inform(const QString &text);
    void clearEdits();
    // The ID of the model named model; false when there is none.
    static bool modelId(const QString &model, int &id);

    QTreeWidget *products = nullptr;
    QComboBox *deviceTypes = nullptr;
    QLineEdit *nameField = nullptr;
    QLineEdit *moduleField = nullptr;
    QLineEdit *remarkField = nullptr;
};

} // namespace dravic
