#pragma once

#include "projectdialog.h"

class QtMaterialLineEdit;

// "Device Address": the bus address the phone app of the project uses as
// its own (project_subnet_id, project_device_id of the network row).
class PageSettingChangeDeviceAddress : public ProjectDialog
{
    Q_OBJECT

public:
    PageSettingChangeDeviceAddress(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *subnetEdit() const { return lineEditSubnetId; }
    QtMaterialLineEdit *deviceEdit() const { return lineEditDeviceId; }

public slots:
    void slotsPageEnter();
    void pushButtonSave_clicked();

private:
    QtMaterialLineEdit *lineEditSubnetId;
    QtMaterialLineEdit *lineEditDeviceId;
};
