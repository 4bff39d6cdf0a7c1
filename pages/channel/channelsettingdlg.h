#pragma once

#include "channeldialog.h"
#include "channelsettings.h"
#include "projectrows.h"

// A per-channel setting edited in the common frame: column 2 holds the
// setting, Save sends every channel of the device in one request. Channels
// the table does not list, and rows the user left as they were, go back with
// the values the page read, exactly.
class ChannelSettingDlg : public ChannelDialog
{
    Q_OBJECT

public:
    ChannelSettingDlg(ChannelPage *page, ChannelSetting setting);

    void loadChannels() override;

public slots:
    void tableWidgetItemClicked(QTableWidgetItem *item);
    void editorChanged(int column, const QString &value);

protected:
    void captureInputs(int job) override;

private:
    void save();
    ChannelSetting setting;
    // Taken when the save starts: per row its channel, its text and the
    // value it sends (the one held unless the user changed the cell).
    struct Row
    {
        int channel;
        QString text;
        int value;
        bool edited;
    };
    struct Inputs
    {
        ChannelDevice device;
        ChannelValues own;
        ChannelValues other;
        QVector<Row> rows;
    } inputs;
};

class ChannelLoadTypeDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelLoadTypeDlg(ChannelPage *page) : ChannelSettingDlg(page, ChannelSetting::LoadType) {}
};

class ChannelLowerLimitDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelLowerLimitDlg(ChannelPage *page) : ChannelSettingDlg(page, ChannelSetting::LowestLimit) {}
};

class ChannelHigherLimitDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelHigherLimitDlg(ChannelPage *page) : ChannelSettingDlg(page, ChannelSetting::HighestLimit) {}
};

class ChannelSwitchOnDelayDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelSwitchOnDelayDlg(ChannelPage *page) : ChannelSettingDlg(page, ChannelSetting::SwitchOnDelay) {}
};

class ChannelProtectionDelayDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelProtectionDelayDlg(ChannelPage *page)
        : ChannelSettingDlg(page, ChannelSetting::ProtectionDelay)
    {
    }
};

// The comment of every channel on the device and the room of its light in
// the app project. The save writes the changed comments, then rewrites the
// device's light rows in one transaction.
class ChannelCommentDlg : public ChannelDialog
{
    Q_OBJECT

public:
    explicit ChannelCommentDlg(ChannelPage *page);

    void loadChannels() override;
    // Light type 0 may put its lights on the homepage (room 0).
    static int lightType(int deviceType);
    static bool offersHomepage(int deviceType) { return lightType(deviceType) == 0; }

public slots:
    void pushButtonOk_clicked() override;
    void channelCommentTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxPicked(int column, int index);

protected:
    void captureInputs(int job) override;

private:
    void save();
    bool writeLights();
    // The lights of the table's channels as the user left them.
    QVector<ProjectRows::LightRow> shownLights() const;
    QVector<int> roomIds;   // of the open room combo, item by item
    struct Row
    {
        int channel;
        QString comment;
        bool commentEdited;
        int room;
        bool roomEdited;
    };
    QVector<Row> rows;
};

// What a relay channel does when the supply returns: back to its last status,
// or to a specified level. The save carries every channel the page read;
// a flag or level goes out as edited only when the user changed its cell.
class ChannelBlackOutDlg : public ChannelDialog
{
    Q_OBJECT

public:
    explicit ChannelBlackOutDlg(ChannelPage *page);

    void loadChannels() override;

public slots:
    void blackOutTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetComboBoxPicked(int column, int index);
    void cellWidgetTextCommitted(int column, QString value);

protected:
    void captureInputs(int job) override;

private:
    void save();
    BlackOutValues sending;
    // Whether the user changed a flag or level since the table showed them.
    bool sendingEdited = false;
    QStringList flagTexts;
    QStringList levelTexts;
};
