#pragma once

#include "commandlist.h"
#include "devicepage.h"

#include <QStringList>
#include <QVector>

#include <memory>

class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// What a music page is: its remote keys, the gates of its features (a null
// gate is always open), the picture dialog it opens and whether its key
// pictures and player rows are always shown.
struct MusicPageSpec
{
    const char *className;
    int firstKey;   // the device key of "A/V1"
    int keys;
    Gate keyPictures;
    Gate playerChoice;
    Gate zoneNo;
    Gate zoneAmplifier;
    bool panelPictures;   // the panel-picture dialog, not the icon one
};

// The music pages of touch panels: music control by remote and the audio
// player the panel drives (saved by job 3 with the player's room in the
// project), the commands of each A/V remote key (read by job 2, edited in the
// command editor) and the music keys' pictures. Job 1 reads it all after the
// firmware, and judges the gates by the firmware it read itself.
class MusicPage : public DevicePage
{
    Q_OBJECT

public:
    // The player kinds, in the order the list offers them.
    enum Kind { Player = 0, AmplifierMatrix = 1, ZoneServer = 2, ZoneAmplifier = 3 };
    static QString kindName(int kind);

    bool supportsKeyPictures(const DeviceState &device) const { return open(spec.keyPictures, device); }
    bool supportsPlayerChoice(const DeviceState &device) const { return open(spec.playerChoice, device); }
    bool supportsZoneNo(const DeviceState &device) const { return open(spec.zoneNo, device); }
    bool supportsZoneAmplifier(const DeviceState &device) const { return open(spec.zoneAmplifier, device); }
    // The zone address the device gets: 2, 3 or 4 bytes.
    int zoneAddressLength(const DeviceState &device) const;

    QStringList pictures() const { return keyPictures; }

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void textChanged(QString text);
    void editingFinished();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonMusicZoneAddress_clicked();
    void pushButtonPicture_clicked();

protected:
    MusicPage(const MusicPageSpec &spec, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;

    ThreadComboBox *comboBoxRemoteKey;
    ThreadTableWidget *commandTableWidget;
    ThreadCheckBox *checkBoxMusicControl;
    ThreadComboBox *comboBoxAudioPlayer;
    ThreadLineEdit *lineEditSubnetId;
    ThreadLineEdit *lineEditDeviceId;
    ThreadLineEdit *lineEditZoneNo;
    ThreadComboBox *comboBoxRoom;
    QPushButton *pushButtonMusicZoneAddress;
    ThreadGroupBox *groupBoxKeySetting;
    QPushButton *pushButtonPicture;
    ThreadLabel *labelPlayer;
    ThreadLabel *labelZone;
    ThreadLabel *labelRoom;

private:
    // The remote key's commands: 0xDC2B [key, number], edited with the
    // command editor writing 0xDC2D records of 9 bytes.
    static CommandList::Description commandListOf(MusicPage &page);
    static bool open(const Gate &gate, const DeviceState &device) { return !gate || gate(device); }
    // The entries offered on device, one per kind from Player on.
    int offeredKinds(const DeviceState &device) const;
    void adjustPlayerList();
    void showRows(int kind);
    bool readMusicSettings();
    bool readKeyCommands();
    bool readKeyPictures();
    void saveMusicSettings();
    bool commandsShown();

    const MusicPageSpec spec;
    std::unique_ptr<CommandList> commandList;
    QStringList keyPictures;
    // Set by a read that showed the zone address, on the GUI thread.
    bool zoneAddressRead = false;
    // What the widgets showed once the read (or the last good save) had
    // filled them, and the records behind it: a value the user left
    // untouched goes back as its bytes, also where an edit clamps what it shows.
    struct Shown
    {
        bool musicControl = false;
        QString subnet;
        QString device;
        int kind = -1;
        QString zone;
        QByteArray status;
        QByteArray address;
    };
    Shown shownAsRead() const;
    Shown asRead;
    // The editors of the records' values, in the order Inputs::marks keeps them.
    QVector<QWidget *> valueEditors() const;

    // Taken on the GUI thread when a job starts.
    struct Inputs
    {
        int key = 0;
        bool musicControl = false;
        int subnet = 0;
        int device = 0;
        int kind = -1;
        int zone = 0;
        int room = -1;
        // The records to send, and what the widgets show for them.
        QByteArray status;
        QByteArray address;
        Shown shown;
        QVector<quint64> marks;   // of valueEditors(), when the save started
        // The room picked, or the player it is of changed.
        bool roomEdited = false;
        quint64 roomMark = 0;
    } inputs;
};

// The colour touch panel's "Music" tab: A/V1 to A/V12 are keys 8 to 19.
class MusicTemplate0 : public MusicPage
{
    Q_OBJECT
public:
    explicit MusicTemplate0(QWidget *parent = nullptr);
};

// The other touch panels' "Music" tab: A/V1 to A/V6 are keys 1 to 6.
class MusicTemplate1 : public MusicPage
{
    Q_OBJECT
public:
    explicit MusicTemplate1(QWidget *parent = nullptr);
};
