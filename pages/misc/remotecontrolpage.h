#pragma once

#include "devicepage.h"

#include <functional>

class Block;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadTableWidget;

// The "Remote Control" tab: the up to eight commands of each key of a key fob,
// read per key and edited in the command-table editor, and on the fuller
// members the remote's own targets (music zone, air conditioner, floor heat).
// Job 1 reads all, job 2 the chosen key, jobs 3 to 5 save the targets.
class RemoteControlPage : public DevicePage
{
    Q_OBJECT

public:
    // What a member of the family differs in.
    struct Member
    {
        const char *className;
        QVector<int> keyNumbers;          // on the wire, per key of keyTexts
        QStringList keyTexts;
        bool musicZone = false;
        bool audioPlayerRow = false;
        bool acAndFloorHeat = false;      // also reads the keys first
        // Whether the audio player row is shown, read and sent.
        std::function<bool(const DeviceState &)> audioPlayer = [](const DeviceState &) { return true; };
        // Whether the editor offers the UPB command types.
        std::function<bool(const DeviceState &)> upb = [](const DeviceState &) { return true; };
    };

    ~RemoteControlPage() override;

    bool supportsAudioPlayerDevice() const;

public slots:
    void setDlgChanged();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonMusicZoneAddress_clicked();
    void pushButtonACAddress_clicked();
    void pushButtonFHAddress_clicked();

protected:
    RemoteControlPage(const Member &member, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;
    // The page lays its groups out itself.
    void placeGroup(QGroupBox *group, Column column) override;

    ThreadComboBox *keyCombo;
    ThreadTableWidget *commandTable;
    // The widgets of the target groups, null on members without them; each
    // group is the block of its record (the music group also shows the
    // music status, a record of its own saved by the same button).
    struct TargetGroup
    {
        QGroupBox *box = nullptr;
        QLineEdit *subnet = nullptr;
        QLineEdit *device = nullptr;
        QCheckBox *enable = nullptr;
        QPushButton *save = nullptr;
    };
    TargetGroup music, airConditioner, floorHeat;
    QWidget *audioPlayerLabel = nullptr;
    QComboBox *audioPlayerCombo = nullptr;

private:
    TargetGroup targetGroup(Block &block);
    bool readKeyCommands();

    const Member member;
    // Taken on the GUI thread when a job starts.
    struct Inputs
    {
        int key = 0;
    } inputs;
    // The key whose commands the table shows, and whether they came whole.
    int tableKey = 0;
    bool tableWhole = false;
};
