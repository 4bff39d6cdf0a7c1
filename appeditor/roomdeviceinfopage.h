#pragma once

#include "infopage.h"

class ManagerItem;
class QGridLayout;
class QtMaterialComboBox;
class QtMaterialLineEdit;

// What a room device editor shows above its address fields.
struct DeviceForm
{
    const char *objectName;
    const char *nameCaption; // translated in the RoomDeviceInfoPage context
    bool typed;              // a "Type" choice under the name
    int iconKind;            // ManagerItem kind of the icon tile; -1: no icon
    int iconFamily;          // the picker's family
    const char *defaultIcon;
};

// The frame of the editors of one device of a room: Save in row 0, the name
// (and type) with the icon in row 1; the page adds its rows from 2 on. Save
// returns to "Edit Room".
class RoomDeviceInfoPage : public InfoPage
{
    Q_OBJECT

public:
    QtMaterialLineEdit *nameEdit;
    QtMaterialComboBox *typeBox = nullptr;
    ManagerItem *iconTile = nullptr;

public slots:
    virtual void pushButtonSave_clicked() = 0;

protected:
    RoomDeviceInfoPage(const DeviceForm &form, const QString &pageId, const QString &pageName, QWidget *parent);

    QGridLayout *pageGrid() const { return grid; }
    // A grid for the page's next row, spaced like the others.
    QGridLayout *addRowGrid(int row);
    // Empties the name and puts the default icon back.
    void resetNameAndIcon();
    // Says that the entry is incomplete; nothing is written.
    void refuseIncomplete();

private:
    QGridLayout *grid;
    QString defaultIcon;
};
