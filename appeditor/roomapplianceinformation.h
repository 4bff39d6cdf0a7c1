#pragma once

#include "roomdeviceinfopage.h"

// One appliance of a room: name, icon and the address that switches it.
// Entered with (appliance id, room id); Save leaves exactly one row of that
// id in the room.
class PageRoomManagerApplianceInformation : public RoomDeviceInfoPage
{
    Q_OBJECT

public:
    PageRoomManagerApplianceInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialLineEdit *channelEdit;

public slots:
    void pushButtonSave_clicked() override;

protected:
    void resetForm() override;
    bool readEntry() override;
};
