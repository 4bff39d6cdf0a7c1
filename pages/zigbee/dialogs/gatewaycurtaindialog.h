#pragma once

#include "gatewaydevicedialog.h"
#include "zigbeeprojectrows.h"

#include <QHostAddress>
#include <QTimer>
#include <QVector>

class QButtonGroup;
class QGridLayout;
class QLabel;
class ThreadComboBox;
class ThreadLabel;
class ThreadSlider;

// The curtain's project row as its dialogs choose it: "Curtain Type:" and
// "Room:" (no homepage), loaded from the row of the curtain's number and
// taken when a save starts.
struct CurtainRowChoices
{
    ThreadComboBox *typeCombo = nullptr;
    ThreadComboBox *roomCombo = nullptr;
    int pendingRoom = -1;
    int pendingType = 0;
    RowChoice typePicked;
    RowChoice roomPicked;

    // The two rows at row and row + 1 of grid.
    void build(QWidget *parent, QGridLayout *grid, int row);
    void load(int subnetId, int deviceId, int number);
    bool roomChosen() const;
    // GUI thread, as a save starts.
    void take();
    ZigbeeProjectRows::CurtainRow row(ZigbeeProjectRows::CurtainRow base) const;
    // Worker thread, after the project took the row.
    void saved(QObject *context);
};

// A curtain motor behind a gateway. Every command is the device save with a
// send kind: 0 save (and the project's curtain row), 1 go to a level, 2 set
// the modes, 3 stop; each carries the whole state shown. The level follows
// the gateway's status reports for this very device.
class KezCurtainDlg : public GatewayRecordDialog<GatewayDeviceDialog, CurtainRecord>
{
    Q_OBJECT

public:
    enum SendKind { SaveSend = 0, LevelSend = 1, ModeSend = 2, StopSend = 3 };
    static constexpr int delayMs = 1000;

    explicit KezCurtainDlg(QWidget *parent = nullptr);

    void loadDeviceRecord() override;
    void showLevel(int level);

    CurtainRowChoices choices;
    ThreadComboBox *&typeCombo = choices.typeCombo;
    ThreadComboBox *&roomCombo = choices.roomCombo;
    // Run, calibrate, work and LED mode: button id 1 is the mode's value 1.
    QButtonGroup *modeGroups[4] = {};
    QLabel *modeSaid[4] = {};
    ThreadSlider *levelSlider = nullptr;
    ThreadLabel *levelPicture = nullptr;
    ThreadLabel *levelText = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *closeButton = nullptr;

public slots:
    void dataIsComming(const QByteArray &recv_data, const QHostAddress &addr);
    void slotDelaySend();
    void valueChanged(int value);
    void radioButtonRunMode_clicked();
    void radioButtonCalibrateMode_clicked();
    void radioButtonWorkMode_clicked();
    void radioButtonLEDMode_clicked();
    void pushButtonOk_clicked() override;
    void pushButtonOpen_clicked();
    void pushButtonStop_clicked();
    void pushButtonClose_clicked();

protected:
    bool acceptSave(int kind) override;
    bool sendsSavedIdentity(int kind) const override { return kind != SaveSend; }
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int kind) const override
    {
        return kind == SaveSend ? std::optional<ZigbeeProjectRows::RowKind>(ZigbeeProjectRows::RowKind::Curtain)
                                : std::nullopt;
    }
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;

private:
    void sendKind(int kind, int moveTo = -1);

    // GUI thread, after the device took a send of kind.
    void stateSaved(int kind, const QByteArray &sent, const QVector<quint64> &serials);

    bool sliderLive = false;
    // The level and the four modes as the device holds them, and the user's
    // mark on each (the slider, Open and Close; a click on either radio of a
    // mode's pair). A status report moves the level shown, never a mark.
    HeldValue levelHeld;
    HeldValue modeHeld[4];
    int moveTarget = -1;
    quint8 pendingLevel = 0;
    quint8 pendingModes[4] = {};
    QVector<quint64> pendingSerials;
    QTimer delay;
};
