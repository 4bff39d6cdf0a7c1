#pragma once

#include "projectdialog.h"
#include "tiles.h"

#include <functional>

class QtMaterialCheckBox;
class QtMaterialComboBox;
class QtMaterialLabel;
class QtMaterialLineEdit;

// The media kinds of a room: the media type (tbl_project_remote_control),
// its caption, the kind of its manual remote (tbl_project_tv), the remote's
// pictures and whether the kind offers an automatic remote.
struct MediaKind
{
    int mediaType;
    const char *caption;
    int remoteKind;
    const char *folder;
    int buttons;
    bool remoteChoice;
};
// The six kinds in the order the room shows them.
const QVector<MediaKind> &mediaKinds();
// The kind of a media type; any other type is shown and kept as a TV
// without the remote choice.
MediaKind mediaKindOf(int mediaType);
// The remote of a manual-remote kind; a kind outside 0 to 5 is a TV's.
MediaKind remoteKindOf(int remoteKind);
constexpr int favouriteRemote = 2;

// One media device of a room as its tile holds it.
struct MediaRemoteSettings
{
    qint32 enabled;       // 1: the room has it
    qint32 remoteSubnetId; // the automatic remote's device; 0: none
    qint32 remoteDeviceId;
    qint32 remoteMode;    // 0 "Manual Remote", 1 "Auto Remote"
    qint32 mediaType;
    qint32 roomId;
};

// One button of a manual remote: its target and the channel value(s) it
// sends, each with On (255) or Off (0). Only the favourite-channels remote
// uses all five channels.
struct ManualRemoteButton
{
    qint32 buttonId;
    qint32 remoteKind;
    qint32 roomId;
    qint32 subnetId;
    qint32 deviceId;
    qint32 channel[5];
    qint32 status[5];
    char favIconName[256];
};

// "Remote Control": the bus address of the device that plays an automatic
// remote. Ok takes a whole address only.
class RemoteControlDlg : public ProjectDialog
{
    Q_OBJECT

public:
    explicit RemoteControlDlg(QWidget *parent = nullptr);

    int subnetId = 0;
    int deviceId = 0;
    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;

    void setAddress(int subnet, int device);

public slots:
    void pushButtonOk_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The tile of one media device of a room: whether the room has it, its
// remote choice and the Edit icon.
class MediaItem : public DynamicWidget
{
    Q_OBJECT

public:
    explicit MediaItem(const MediaRemoteSettings &settings, QWidget *parent = nullptr);

    MediaRemoteSettings remoteSettings();
    MediaKind kind() const { return mediaKindOf(stored.mediaType); }

    QtMaterialCheckBox *enabledBox;
    QtMaterialComboBox *remoteBox;
    QtMaterialLabel *editIcon;
    // Asks for the automatic remote's address, given the one stored; true
    // when one was entered. The "Remote Control" dialog by default.
    std::function<bool(int &subnet, int &device)> askRemoteAddress;

public slots:
    void labelEdit_pressed();

private:
    MediaRemoteSettings stored;
};

// The tile of one button of a manual remote.
class MediaManualRemoteItem : public DynamicWidget
{
    Q_OBJECT

public:
    explicit MediaManualRemoteItem(const ManualRemoteButton &button, QWidget *parent = nullptr);

    // The record as edited: a target only when complete, channels only when set.
    ManualRemoteButton applyEdits();
    // The columns of slot's row the user touched an editor of.
    QStringList touchedColumns(int slot) const;

    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QVector<QtMaterialLineEdit *> channelEdits;
    QVector<QtMaterialComboBox *> onOffBoxes;

private:
    ManualRemoteButton record;
};
