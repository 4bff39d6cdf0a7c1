#pragma once

#include "roomdeviceinfopage.h"

class QtMaterialLabel;

// One light of a room: name, type, icon and the outputs that drive it. An
// RGB light is one row per channel group (rgb 1 to 4), every other type one
// row (rgb 0). Entered with (light id, room id); Save writes what the user
// changed over the light's rows in the room, taking or adding the rows its
// type now has.
class PageRoomManagerLightingInformation : public RoomDeviceInfoPage
{
    Q_OBJECT

public:
    PageRoomManagerLightingInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    enum LightType { OnOff = 0, Adjust = 1, Rgb = 2, HsbRgb = 6, Scene = 7, DaliDt8 = 8 };

    // A channel group: subnet ID, device ID and channel, captions above.
    struct ChannelGroup
    {
        QtMaterialLabel *captions[3];
        QtMaterialLineEdit *fields[3];
    };

    ChannelGroup groups[4];
    QtMaterialLabel *areaCaption;
    QtMaterialLineEdit *areaEdit;
    QtMaterialLabel *sceneCaption;
    QtMaterialLineEdit *sceneEdit;

    int currentType() const;
    // The off-icon that goes with an on-icon: cut at the first "on", "off" appended.
    static QString offIconOf(const QString &onIcon);

public slots:
    void comboBoxChange(int index);
    void pushButtonSave_clicked() override;

protected:
    void resetForm() override;
    bool readEntry() override;
};
