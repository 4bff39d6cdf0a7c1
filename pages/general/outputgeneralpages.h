#pragma once

#include "servergeneralpage.h"

class BlackOutBlock;
class ChannelCommentTable;
class DimmingBlock;
class ThreadComboBox;

// Output modules whose device comment names one light of the app project:
// a "Room:" combo under the comment; a saved comment rewrites that light in
// the room chosen ("N/A" removes it). A room with an empty comment is
// refused. The networked ones add the server block.
class RoomLightPage : public ServerGeneralPage
{
    Q_OBJECT

public:
    struct Light
    {
        int lightType = 0;
        // Four rows of one light, a row per colour channel.
        bool colour = false;
        // The channel whose room is shown; 0: the device's light, whichever (a
        // colour light's: of its four channels).
        int channel = 1;
    };

    ThreadComboBox *rooms() const { return roomCombo; }

protected:
    RoomLightPage(QWidget *parent, Light light, ManualProgramming manual = ManualProgramming::None);

    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;
    QList<ProjectRow> projectKeys() const override;

    ThreadComboBox *roomCombo;

private:
    int chosenRoom() const;

    Light light;
    int roomTaken = -1;
    bool roomPicked = false;
};

// The RGBW 0-10 V dimmer: its one colour light, four rows in the project,
// and its server settings.
class GeneralTemplate74 : public RoomLightPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate74(QWidget *parent = nullptr);
    // The style form: all but type 32846 before 1.45.
    static bool hasServerStyle(const DeviceState &device);
};

// The DALI controller: whether its line is powered from inside or outside
// (type 7080 from firmware 1.06).
class GeneralTemplate6 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate6(QWidget *parent = nullptr);
    static bool hasPowerSupply(const DeviceState &device);
};

// Dimmers with zone inputs: the server settings, the dimming setting in
// full, one black-out choice, and the room of their light.
class GeneralTemplate40 : public RoomLightPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate40(QWidget *parent = nullptr);
    // The style form: 32814 and 32832 from 1.11.
    static bool hasServerStyle(const DeviceState &device);

    DimmingBlock *dimming() const { return dimmingBlock; }
    BlackOutBlock *blackOut() const { return blackOutBlock; }

private:
    DimmingBlock *dimmingBlock;
    BlackOutBlock *blackOutBlock;
};

// The on/off socket: its server settings (enable form), its channels'
// black-out table and the room of its light.
class GeneralTemplate49 : public RoomLightPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate49(QWidget *parent = nullptr);

    BlackOutBlock *blackOut() const { return blackOutBlock; }

private:
    BlackOutBlock *blackOutBlock;
};

// The four-channel fan controller: channel comments and rooms, and the
// black-out speed of each channel (from firmware 1.05).
class GeneralTemplate64 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate64(QWidget *parent = nullptr);
    static bool hasBlackOut(const DeviceState &device);

    ChannelCommentTable *comments() const { return channelComments; }
    BlackOutBlock *blackOut() const { return blackOutBlock; }

private:
    ChannelCommentTable *channelComments;
    BlackOutBlock *blackOutBlock;
};

// The single-channel trailing-edge dimmer: its dimming mode, one black-out
// choice and its channel's comment and room.
class GeneralTemplate65 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate65(QWidget *parent = nullptr);

    DimmingBlock *dimming() const { return dimmingBlock; }
    BlackOutBlock *blackOut() const { return blackOutBlock; }
    ChannelCommentTable *comments() const { return channelComments; }

private:
    DimmingBlock *dimmingBlock;
    BlackOutBlock *blackOutBlock;
    ChannelCommentTable *channelComments;
};
