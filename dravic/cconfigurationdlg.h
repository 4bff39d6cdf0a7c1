#pragma once

#include "cresizedialog.h"

class QLineEdit;
class QTreeWidget;

namespace dravic {

// "Configuration" (dialog 138): the device models that the transfer pages
// offer, with their type, block size, baud rate and the operation objects
// each accepts; the "Product" button opens the product list.
class CConfigurationDlg : public CResizeDialog
{
    Q_OBJECT

public:
    explicit CConfigurationDlg(QWidget *parent = nullptr);

    // Whether a model was added, changed or deleted (or a delete was asked).
    bool modelsChanged = false;

    void refreshModelList();
    void refreshTypeList();
    void clearEditor();

    QTreeWidget *modelList() const { return models; }
    QTreeWidget *toList() const { return toTypes; }
    QTreeWidget *fromList() const { return fromTypes; }
    QLineEdit *modelEdit() const { return modelField; }
    QLineEdit *typeEdit() const { return typeField; }
    QLineEdit *sizeEdit() const { return sizeField; }
    QLineEdit *baudRateEdit() const { return baudField; }

public slots:
    void OnClickModelList();
    void OnAdd();
    void OnRemove();
    void OnNew();
    void OnModify();
    void OnDelete();
    void OnProduct();

private:
    void inform(const QString &text);
    void showError(const QString &text);
    // The "To:" entries as rows of tbl_DeviceOperation of the model.
    void insertOperations(int deviceId);
    static void appendRow(QTreeWidget *list, const QString &text);

    QTreeWidget *models = nullptr;
    QTreeWidget *toTypes = nullptr;
    QTreeWidget *fromTypes = nullptr;
    QLineEdit *modelField = nullptr;
    QLineEdit *typeField = nullptr;
    QLineEdit *sizeField = nullptr;
    QLineEdit *baudField = nullptr;
};

} // namespace dravic
