#pragma once

#include "infopage.h"

class ManagerItem;
class QtMaterialLineEdit;

// One appliance of a room: name, icon and the address that switches it.
// Entered with (appliance id, room id); Save leaves exactly one row of that
// id in the room and returns to "Edit Room".
class PageRoomManagerApplianceInformation : public InfoPage
{
    Q_OBJECT

public:
    PageRoomManagerApplianceInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *nameEdit;
    ManagerItem *iconTile;
    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialLineEdit *channelEdit;

public slots:
    void pushButtonSave_clicked();

protected:
    void resetForm() override;
    bool readEntry() override;
};
