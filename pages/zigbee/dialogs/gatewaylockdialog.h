#pragma once

#include "gatewaysecuritydialogs.h"

class QButtonGroup;
class QDateTimeEdit;
class QGridLayout;
class ThreadTextEdit;

// What both door-lock dialogs share: the frame, an action list, a Test
// button that sends the chosen action with the gateway's lock command
// [0xF0, zone, action, parameters] as job 2 (for the zone the record holds,
// not the edit's), and a status box for the lock's reports. Its Save keeps
// the lock's project rows as the security dialog does (the app editor's
// sensor rows follow its zone and an edited comment; it offers no homepage).
class GatewayLockDialog : public GatewayRecordDialog<GatewayDeviceDialog, SecurityRecord>
{
    Q_OBJECT

public:
    ThreadComboBox *actionCombo = nullptr;
    ThreadTextEdit *statusEdit = nullptr;
    QPushButton *testButton = nullptr;

    // {"Label":"value",...}: labels dark grey, values bold orange, both as
    // plain text; a comma after the first commaCount values.
    static QString reportText(const QList<QPair<QString, QString>> &fields, int commaCount);

public slots:
    void pushButtonTest_clicked();

protected:
    GatewayLockDialog(const QStringList &actions, QWidget *parent);

    // GUI thread: the chosen action's values; false refuses (and says why).
    virtual bool captureAction() = 0;
    // Worker thread, job 2.
    virtual void runAction() = 0;
    void runJob(int number) override;
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int) const override
    {
        return ZigbeeProjectRows::RowKind::Sensor;
    }
    bool saved(const PendingSave &sent) override;
    // The lock command of the record's zone.
    QByteArray command(int action, const QByteArray &parameters = QByteArray()) const;

    QGridLayout *actionGrid = nullptr;
};

// A door lock of the first kind: the frame, and six lock actions sent with
// the gateway's lock command [0xF0, zone, action, parameters]; the basic
// state and log records it reports are shown in the status box. A setting
// the lock took is followed by a fresh read of its basic state.
class KezSecurityLockDlg : public GatewayLockDialog
{
    Q_OBJECT

public:
    enum Action { ReadState, ReadLog, RemoteUnlock, SetLanguage, SetRelockTime, SetVolume };
    static const BusOperation lockCommand;
    static const BusOperation readState;
    // A command carries at most 244 content bytes.
    static constexpr int maxPasswordBytes = 241;

    explicit KezSecurityLockDlg(QWidget *parent = nullptr);

    void loadDeviceRecord() override;
    // The reports as the status box shows them (values as plain text).
    static QString stateReport(const QByteArray &report);
    static QString logReport(const QByteArray &report);

    QGroupBox *parameterGroups[6] = {};   // by action; none for ReadState
    ThreadLineEdit *passwordEdit = nullptr;
    ThreadLineEdit *logIndexEdit = nullptr;
    ThreadComboBox *languageCombo = nullptr;
    ThreadLineEdit *relockEdit = nullptr;
    QButtonGroup *volumeGroup = nullptr;   // 0 "Mute", 1 other
    ThreadLineEdit *volumeEdit = nullptr;

public slots:
    void comboBoxChange(int index);
    void radioButtonVolume_clicked();
    void limitChanged(const QString &text);
    void limitFinished();

protected:
    bool captureAction() override;
    void runAction() override;

private:
    bool readBasicState();

    int pendingAction = 0;
    QByteArray pendingParameters;
    bool pendingNoLanguage = false;
};

// A door lock of the second kind: lock state, remote unlocking and locking,
// its keys (added with their credential, removed, frozen, thawed, cleared)
// and its battery. A refused key action says why by its status.
class KezSecurityLockHarvaneDlg : public GatewayLockDialog
{
    Q_OBJECT

public:
    enum Action { ReadState, Unlock, Lock, AddKey, RemoveKey, ClearKeys, FreezeKey, ThawKey, ReadBattery };
    enum Credential { PermanentPassword, OneTimePassword, PeriodicPassword, IcCard, Fingerprint };

    explicit KezSecurityLockHarvaneDlg(QWidget *parent = nullptr);

    // Packed BCD: two decimal or hex digits a byte, the first in the high
    // half, an odd count ended by a half of 0xF.
    static QByteArray packedDigits(const QString &digits);
    // A validity time: 7, then yyyyMMddHHmmss as packed BCD.
    static QByteArray timeField(const QDateTime &time);

    ThreadComboBox *credentialCombo = nullptr;
    ThreadGroupBox *keyIdGroup = nullptr;
    ThreadGroupBox *credentialGroup = nullptr;
    ThreadGroupBox *passwordGroup = nullptr;
    ThreadGroupBox *cardGroup = nullptr;
    ThreadGroupBox *timeGroup = nullptr;
    ThreadLineEdit *keyIdEdit = nullptr;
    ThreadLineEdit *passwordEdit = nullptr;
    ThreadLineEdit *cardEdit = nullptr;
    QDateTimeEdit *startEdit = nullptr;
    QDateTimeEdit *endEdit = nullptr;

public slots:
    void comboBoxChange(int index);
    void keyIdChanged(const QString &text);
    void keyIdFinished();

protected:
    bool captureAction() override;
    void runAction() override;

private:
    bool readLockState();
    void showGroups(int action, int credential, bool fromActions);

    int pendingAction = 0;
    QByteArray pendingParameters;
};
