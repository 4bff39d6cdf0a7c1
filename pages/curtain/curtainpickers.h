#pragma once

#include "mydialog.h"

#include <QVector>

class QGroupBox;
class QRadioButton;
class ThreadComboBox;

// The two pickers of the curtain page: they fill a curtain slot's address and
// channels from the app project in the working database. They only read it;
// nothing goes on the bus. Both list items carry their ids (room_id,
// curtain_id, light_id) as item data; the results stay 0 until Ok finds the
// chosen row.

// The curtains of one curtain type, room by room.
class CurtainSearchDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit CurtainSearchDlg(QWidget *parent = nullptr);
    ~CurtainSearchDlg() override;

    // Fills the lists for curtainType; called before exec.
    void loadRooms();

    int curtainType = 0;
    int subnetId = 0;
    int deviceId = 0;
    int switchNo = 0;
    int switchNo2 = 0;
    int switchNo3 = 0;

    ThreadComboBox *roomList() const { return rooms; }
    ThreadComboBox *curtainList() const { return curtains; }

public slots:
    void comboBoxChange(int index);
    void pushButtonOk_clicked();

private:
    ThreadComboBox *rooms;
    ThreadComboBox *curtains;
    bool fillingCombo = false;
};

// A relay pair of the project: its two channels and the lights on them.
struct RelayShutterPair
{
    int subnetId = 0;
    int deviceId = 0;
    int openChannel = 0;
    int closeChannel = 0;
    int roomId = 0;           // the room of the close channel's light
    int openLightId = 0;
    int closeLightId = 0;
};

// For the "Kez Relays/Shutters" type: either a relay pair whose two channels
// are lights of the project, or a shutter (a curtain of that type).
class CurtainRelaysShuttersDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit CurtainRelaysShuttersDlg(QWidget *parent = nullptr);
    ~CurtainRelaysShuttersDlg() override;

    // Builds the relay pairs and fills every list; called before exec.
    void loadChoices();

    int subnetId = 0;
    int deviceId = 0;
    int openChannel = 0;
    int closeChannel = 0;
    QVector<RelayShutterPair> relayPairs;

    QRadioButton *relayButton() const { return relays; }
    QRadioButton *shutterButton() const { return shutters; }
    ThreadComboBox *relayRoomList() const { return relayRooms; }
    ThreadComboBox *closeList() const { return closes; }
    ThreadComboBox *openList() const { return opens; }
    ThreadComboBox *shutterRoomList() const { return shutterRooms; }
    ThreadComboBox *shutterList() const { return shutterCurtains; }

public slots:
    void comboBoxChange(int index);
    void radioButtonRelayShutters_clicked();
    void pushButtonOk_clicked();

private:
    void fillCloseChannels(int roomId);
    void fillOpenChannel(int closeLightId);

    QRadioButton *relays;
    QRadioButton *shutters;
    QGroupBox *relayGroup;
    QGroupBox *shutterGroup;
    ThreadComboBox *relayRooms;
    ThreadComboBox *closes;
    ThreadComboBox *opens;
    ThreadComboBox *shutterRooms;
    ThreadComboBox *shutterCurtains;
    bool fillingCombo = false;
};
