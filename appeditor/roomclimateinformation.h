#pragma once

#include "roomdeviceinfopage.h"

class QButtonGroup;
class QtMaterialCheckBox;
class QtMaterialRadioButton;

// What sets the AC and floor-heat editors apart.
struct ClimateForm
{
    DeviceForm device;
    const char *numberCaption;
    bool controlChoice; // Panel or IR; without it the type is always 0 (panel)
};

// One AC unit or floor heat of a room: a row of tbl_project_air_conditioner
// found by the room and its number. Entered with (number, room id); Save
// writes the edited columns and keeps the unit's live state.
class RoomClimateInfoPage : public RoomDeviceInfoPage
{
    Q_OBJECT

public:
    RoomClimateInfoPage(const ClimateForm &form, const QString &pageId, const QString &pageName,
                        QWidget *parent = nullptr);

    QtMaterialRadioButton *panelButton = nullptr;
    QtMaterialRadioButton *irButton = nullptr;
    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialLineEdit *numberEdit; // "AC NO" or "Floor Heat NO": the row's channel
    QtMaterialComboBox *patchBox = nullptr; // IR: "Patch A" is channel 1, "Patch B" 2
    QtMaterialCheckBox *hideTemperatureBox;

    bool viaIr() const;

public slots:
    void radioButtonACType_clicked();
    void pushButtonSave_clicked() override;

protected:
    void resetForm() override;
    bool readEntry() override;

private:
    QButtonGroup *controlGroup = nullptr;
};

class PageRoomManagerACInformation : public RoomClimateInfoPage
{
    Q_OBJECT

public:
    PageRoomManagerACInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};

class PageRoomManagerFloorHeatInformation : public RoomClimateInfoPage
{
    Q_OBJECT

public:
    PageRoomManagerFloorHeatInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};
