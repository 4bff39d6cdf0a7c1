#pragma once

#include "devicepage.h"

class QGridLayout;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;

// The General tab every family builds on: who the device is (model, address,
// firmware, MAC), its comment, its address change by MAC, and optionally its
// manual-programming setting. Job 1 reads firmware, comment, MAC (and manual
// programming); job 2 saves the comment, job 3 the address, job 4 the
// manual-programming setting. A page adds its own groups and steps.
class GeneralPage : public DevicePage
{
    Q_OBJECT

public:
    enum class ManualProgramming { None, OneByte };

    explicit GeneralPage(QWidget *parent = nullptr, ManualProgramming manual = ManualProgramming::None);
    ~GeneralPage() override;

    void updateDeviceList() override;

public slots:
    void comboBoxChange(int index);
    virtual void setDlgChanged();
    void editingFinished();
    void textChanged(QString text);
    void pushButtonComment_clicked();
    void pushButtonAddress_clicked();
    void pushButtonManualProgramming_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;
    void showFirmware(const QString &text) override;

    // Adds a group below the common ones in the left column.
    void addGroup(QGroupBox *group);

    ThreadComboBox *deviceCombo;
    ThreadLabel *firmwareValue;
    ThreadLabel *modelValue;
    ThreadLabel *subnetValue;
    ThreadLabel *deviceValue;
    ThreadLineEdit *commentField;
    QPushButton *commentSave;
    ThreadLineEdit *macField;
    ThreadLineEdit *newSubnetField;
    ThreadLineEdit *newDeviceField;
    QPushButton *addressSave;
    ThreadCheckBox *manualProgrammingEnable = nullptr;
    QPushButton *manualProgrammingSave = nullptr;

private:
    void buildForm();
    void buildManualProgramming();
    bool readComment();
    bool readMac();
    bool readManualProgrammingState();
    void saveComment();
    void saveAddress();
    void saveManualProgrammingState();
    void adoptAddress(int newSubnet, int newDevice);

    QVBoxLayout *leftColumn = nullptr;

    // Only the worker writes these while a job runs; the GUI thread reads them
    // when no job runs.
    QByteArray macBuffer;
    bool macRead = false;
    bool manualProgrammingRead = false;

    // What the running job was given when it started.
    struct Inputs
    {
        QString comment;
        int newSubnet = 0;
        int newDevice = 0;
        bool enableManualProgramming = false;
    } inputs;
};
