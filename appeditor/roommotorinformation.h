#pragma once

#include "roomdeviceinfopage.h"

class QtMaterialComboBox;
class QtMaterialLabel;
class QtMaterialLineEdit;
class QtMaterialSwitch;

// One curtain (motor) of a room: name, type, icon, the address and the
// channels its type drives, the stop mode and the command exchange.
// Entered with (curtain id, room id); Save writes the row.
class PageRoomManagerMotorInformation : public RoomDeviceInfoPage
{
    Q_OBJECT

public:
    PageRoomManagerMotorInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    // The curtain_type a type item stores, and the item a stored type loads.
    static int storedType(int index);
    static int itemOfStoredType(int curtainType);

    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialLabel *channelCaption;
    QtMaterialLineEdit *closeEdit; // "Channel NO" or "Close"
    QtMaterialLabel *openCaption;
    QtMaterialLineEdit *openEdit;
    QtMaterialLabel *stopCaption;
    QtMaterialLineEdit *stopEdit;
    QtMaterialComboBox *stopModeBox;
    QtMaterialSwitch *exchangeSwitch;

public slots:
    void comboBoxChange(int index);
    void pushButtonSave_clicked() override;

protected:
    void resetForm() override;
    bool readEntry() override;
};
