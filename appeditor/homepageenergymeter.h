#pragma once

#include "projectdialog.h"

#include <QStringList>

class QtMaterialLineEdit;
class QtMaterialRadioButton;

// The homepage's energy meter: where the app's energy readings of a room come
// from (one row of tbl_project_power_meter, which the phone app reads): a
// Pexa device, one or three devices with grade prices and tier levels, or one
// or two 3-phase meters. No Save: the form is written when the homepage
// editor is left, and an incomplete form removes the room's row.
class PageHomepageEnergyMeter : public ProjectDialog
{
    Q_OBJECT

public:
    explicit PageHomepageEnergyMeter(QWidget *parent = nullptr);

    // The row as stored, every column a text but the type.
    struct Row
    {
        int type = 0;
        QString remark;
        QString subnetId;
        QString deviceId;
        QString channel;
        QString degree;
        QString ladder;
        QString priceUnit;
    };

    void loadFromProject(int roomId);

    // The row the form stands for; false when it is incomplete.
    bool rowOfForm(Row &row) const;

    enum Field {
        Name, Subnet, Device, Channel, Subnet2, Device2, Subnet3, Device3, Meter2Name, Meter2Subnet, Meter2Device,
        Meter2Channel, Price1, Price2, Price3, Price4, PriceUnit, Tier1, Tier2, Tier3, FieldCount
    };
    QtMaterialLineEdit *field(Field which) const { return fields.at(which); }
    QtMaterialRadioButton *sourceButton(int type) const;

public slots:
    void slotsPageLeave(QString id);
    void editingFinished();
    void radioButtonDataSource_clicked();

private:
    int checkedType() const;
    void showRow(const Row &row);

    int room = 0;
    QList<QtMaterialLineEdit *> fields;
    QtMaterialRadioButton *radioButtonPexa;
    QtMaterialRadioButton *radioButtonDevices;
    QtMaterialRadioButton *radioButtonThreePhase;
    QList<QWidget *> devicesWidgets;
    QList<QWidget *> threePhaseWidgets;
};
