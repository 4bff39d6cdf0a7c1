#pragma once

#include "gatewayrecords.h"
#include "mydialog.h"
#include "zigbeedialogs.h"

class QPushButton;
class ThreadLabel;
class ThreadLineEdit;

// Gives a rotary panel behind the gateway a new bus address (0x2024 F6), for
// two panels that report the same one. An offline panel cannot be changed.
class ROTDeviceAddressConflictDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit ROTDeviceAddressConflictDlg(QWidget *parent = nullptr);
    ~ROTDeviceAddressConflictDlg() override;

    RotRecord deviceRecord;
    bool addressSaved = false;

    // Shows deviceRecord (set before).
    void showRecord();

    ThreadLineEdit *subnetEdit() const { return lineEditSubnetId; }
    ThreadLineEdit *deviceEdit() const { return lineEditDeviceId; }
    QPushButton *saveButton() const { return pushButtonOk; }
    bool offlineShown() const;

    // The panel dialogs' entry on the gateway page: true when an address was saved.
    static unsigned resolve(QWidget *parent, const ZigbeeDialogContext &context, RotRecord &record);

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonOk_clicked();
    void run() override;

private:
    ThreadLineEdit *lineEditSubnetId;
    ThreadLineEdit *lineEditDeviceId;
    ThreadLabel *labelOffline;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;
    // Taken when the save starts.
    int newSubnet = 0;
    int newDevice = 0;
    RotRecord sent;
};
