#pragma once

#include "infopage.h"

class ManagerItem;
class QtMaterialComboBox;
class QtMaterialLabel;
class QtMaterialLineEdit;

// One BMS entry of a room: name, type, icon, bus address and the values of
// its type. Entered with (BMS id, room id); Save writes what the user
// changed over the row and returns to the homepage editor.
class PageHomepageBMSInformation : public InfoPage
{
    Q_OBJECT

public:
    PageHomepageBMSInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *nameEdit;
    QtMaterialComboBox *typeBox;
    ManagerItem *iconTile;
    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialLineEdit *channelEdit;
    QtMaterialLineEdit *unitEdit;
    QtMaterialLineEdit *measureLowEdit;
    QtMaterialLineEdit *measureHighEdit;
    QtMaterialLineEdit *minEdit;
    QtMaterialLineEdit *maxEdit;
    QtMaterialLineEdit *openEdit;
    QtMaterialLineEdit *closeEdit;

public slots:
    void slotsIconEdit(QString iconName);
    void comboBoxChange(int index);
    void pushButtonSave_clicked();

protected:
    void resetForm() override;
    bool readEntry() override;

private:
    void limitValue(QtMaterialLineEdit *field);
    // The corrections when a field is left.
    void correctValues(QtMaterialLineEdit *field);
    void correctMeasures(QtMaterialLineEdit *field);

    QList<QWidget *> unitWidgets;
    QList<QWidget *> rangeWidgets;
    QList<QWidget *> stateWidgets;
};
