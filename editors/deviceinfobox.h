#pragma once

#include <QGroupBox>

class QLabel;

struct DeviceContext;

// The "General" box of the device dialogs that are not tables: subnet ID,
// device ID and model in the first row, the device's comment as the working
// database holds it in the second; values as plain text in the contrast
// colour of the dialog's base.
class DeviceInfoBox : public QGroupBox
{
    Q_OBJECT

public:
    DeviceInfoBox(const char *context, QWidget *parent);

    // Fills the values from the device (initDevice).
    void showDevice(const DeviceContext &device);

private:
    QLabel *subnetValue;
    QLabel *deviceValue;
    QLabel *modelValue;
    QLabel *commentValue;
};
