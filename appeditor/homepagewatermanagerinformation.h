#pragma once

#include "infopage.h"

#include <QVector>

class QtMaterialComboBox;
class QtMaterialLineEdit;

// One water manager: a name and up to four devices (meter, temperature
// sensor, tank, pump), each by subnet, device and channel; the tank also
// with its signal type, signal range, capacity range and unit.
class PageHomepageWaterManagerInformation : public InfoPage
{
    Q_OBJECT

public:
    PageHomepageWaterManagerInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    enum Device { Meter, Temperature, Tank, Pump };
    struct Address
    {
        QtMaterialLineEdit *subnet;
        QtMaterialLineEdit *device;
        QtMaterialLineEdit *channel;
    };

    QtMaterialLineEdit *nameEdit;
    QVector<Address> addresses;
    QtMaterialComboBox *typeBox;
    QtMaterialLineEdit *unitEdit;
    QtMaterialLineEdit *minCapacityEdit;
    QtMaterialLineEdit *maxCapacityEdit;
    QtMaterialLineEdit *minValueEdit;
    QtMaterialLineEdit *maxValueEdit;

public slots:
    void comboBoxChange(int index);
    void pushButtonSave_clicked();

protected:
    void resetForm() override;
    bool readEntry() override;

private:
    bool isCurrent() const;
};
