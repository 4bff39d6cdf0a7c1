#pragma once

#include "converterlists.h"
#include "converterrecords.h"
#include "gatewaycurtaindialog.h"
#include "gatewaydevicedialog.h"
#include "gatewaylightdialogs.h"
#include "lightcontrolpanel.h"
#include "securitysettingbox.h"

#include <QHostAddress>

#include <atomic>
#include <cstring>
#include <type_traits>

class CurtainCtrl;
class QButtonGroup;
class QLabel;
class QRadioButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;

// The converter's records in the device-dialog frame: the 256-byte comment
// goes out as its first ten bytes while the edit shows it, and a save keeps
// the whole text typed.
template <class R, class = std::enable_if_t<std::is_same<std::decay_t<decltype(R::kind)>, ConverterKind>::value>>
QString commentTextOf(const R &r)
{
    return converterCommentText(r.comment);
}
template <class R, class = std::enable_if_t<std::is_same<std::decay_t<decltype(R::kind)>, ConverterKind>::value>>
QByteArray commentBytesOf(const R &r, int width)
{
    return QByteArray(r.comment, width);
}
template <class R, class = std::enable_if_t<std::is_same<std::decay_t<decltype(R::kind)>, ConverterKind>::value>>
void storeCommentOf(R &r, const QByteArray &, const QString &text)
{
    std::memset(r.comment, 0, sizeof r.comment);
    const QByteArray utf8 = text.toUtf8().left(int(sizeof r.comment) - 1);
    std::memcpy(r.comment, utf8.constData(), size_t(utf8.size()));
}
inline quint8 &numberOf(ConverterLightRecord &r) { return r.channelNo; }
inline quint8 &numberOf(ConverterCurtainRecord &r) { return r.curtainNo; }
inline quint8 &numberOf(ConverterSensorRecord &r) { return r.zoneNo; }
inline quint8 &numberOf(ConverterKeyRecord &r) { return r.keyNo; }

// The converter's light control, addressed by channel NO: [channel, level,
// hue or colour temperature, 0, (saturation)] → [status].
namespace ConverterLightOps {
extern const BusOperation modifyLight;
extern const BusOperation turnOnLight;
extern const BusOperation turnOffLight;
} // namespace ConverterLightOps

// The four light dialogs of the converter: the frame (comment, channel NO,
// room, Save sending [0x7C, key, comment 10, channel, (5 restore bytes)]),
// a control panel that drives the light at once (job 2) and, on converters
// that keep them, the power-on restore: "Restore Specify Value" with a panel
// whose changes are previewed on the light (job 3), or "Restore Same Before
// Power Off". Controls go to the saved channel NO.
class ConverterLightDialog : public GatewayRecordDialog<GatewayDeviceDialog, ConverterLightRecord>
{
    Q_OBJECT

public:
    using Kind = LightControlPanel::Kind;
    enum Job { SaveJob = 1, ControlJob = 2, RestorePreviewJob = 3 };

    void loadDeviceRecord() override;
    bool restoreAvailable() const;

    LightRoomChoice room;
    QRadioButton *lightControlRadio = nullptr;
    QRadioButton *lightRestoreRadio = nullptr;
    LightControlPanel *controlPanel = nullptr;
    QGroupBox *restoreGroup = nullptr;
    QRadioButton *restoreSpecifyRadio = nullptr;
    QRadioButton *restoreSameRadio = nullptr;
    QButtonGroup *restoreModes = nullptr;
    QLabel *restoreModeSaid = nullptr;
    LightControlPanel *restorePanel = nullptr;

    // The colour-temperature level the converter keeps (0 is 6500 K, 100 is 2700 K).
    static int temperatureLevel(float kelvin);
    static float kelvinOfLevel(int level);

public slots:
    void radioButtonLightFunction_clicked();
    void radioButtonLightRestore_clicked();

protected:
    ConverterLightDialog(Kind kind, QWidget *parent);

    bool acceptSave(int kind) override;
    QString projectRefusal(const PendingSave &sent) override;
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int) const override
    {
        return ZigbeeProjectRows::RowKind::Light;
    }
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;
    void runJob(int number) override;
    void takeReportedState() override;

private:
    // The light's state and its restore bytes as the list holds them.
    static QByteArray stateBytes(const ConverterLightRecord &r);
    static QByteArray restoreBytes(const ConverterLightRecord &r);
    void loadControlPanel();
    // The restore mode read, said as read where no radio names it.
    void showRestoreMode();
    // A panel's values as they go out: level, hue or temperature level, saturation.
    struct LightBytes
    {
        int level = 0;
        int hueOrTemperature = 0;
        int saturation = 0;
    };
    LightBytes bytesOf(const LightControlPanel *panel, int keptHue, int keptSaturation) const;
    bool readyToControl();
    void startControl(int job);
    void runControl(int job);

    Kind kind;
    // The restore bytes as the converter holds them: the mode (the two
    // radios) and state, level, hue or temperature, saturation (the restore
    // panel), each with the user's mark. Untouched they go back as held (a
    // mode other than 0 and 1, a level past 100).
    HeldValue restoreModeHeld;
    HeldValue restorePanelHeld;
    QByteArray pendingRestore;
    quint64 pendingRestoreSerials[2] = {};
    LightBytes pendingControl;
    quint8 pendingChannel = noNumber;
    bool pendingOn = false;
    // The listed light as the record last took it: a report that changes it
    // reaches the record.
    QByteArray listedStateAtRecord;
    QByteArray listedRestoreAtRecord;
};

class ZigbeeLightOnOffDlg : public DialogOfKind<ConverterLightDialog, LightControlPanel::Kind::Switch>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class ZigbeeLightDimmerDlg : public DialogOfKind<ConverterLightDialog, LightControlPanel::Kind::Dimmer>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class ZigbeeLightColorDimmerDlg : public DialogOfKind<ConverterLightDialog, LightControlPanel::Kind::Colour>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class ZigbeeLightTemperatureDlg : public DialogOfKind<ConverterLightDialog, LightControlPanel::Kind::Temperature>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

// A curtain on the converter: the frame with type and room (Save), the motor
// reverse (0x96, from firmware 1.14) and the curtain control (tilt, lift to a
// percentage, lift open or close), whose outcome shows in a status line.
// Controls go to the saved curtain NO, never to 255.
class ZigbeeCurtainDlg : public GatewayRecordDialog<GatewayDeviceDialog, ConverterCurtainRecord>
{
    Q_OBJECT

public:
    enum Job { SaveJob = 1, ReverseJob = 2, TiltJob = 3, LiftPercentJob = 4, LiftJob = 5 };
    static const BusOperation motorReverse;
    static const BusOperation tilt;
    static const BusOperation liftPercent;
    static const BusOperation lift;

    explicit ZigbeeCurtainDlg(QWidget *parent = nullptr);

    void loadDeviceRecord() override;
    bool reverseAvailable() const;

    CurtainRowChoices choices;
    QPushButton *reverseButton = nullptr;
    ThreadLabel *statusLabel = nullptr;
    CurtainCtrl *curtainControl = nullptr;

public slots:
    void setTiltStatus(int status);
    void setLiftPercent(int percent);
    void setLiftStatus(int status);
    void pushButtonReverse_clicked();

protected:
    bool acceptSave(int kind) override;
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int) const override
    {
        return ZigbeeProjectRows::RowKind::Curtain;
    }
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;
    void runJob(int number) override;

private:
    void startControl(int job, int value);

    quint8 controlNumber = 0;
    int controlValue = 0;
};

// A security sensor on the converter: the frame with "Add To Homepage", the
// security setting, and for sirens the alarm tests. Save and each test send
// the 22-byte setting [0x7C, key, comment 10, zone, flag, 24-hour kind, modes,
// delay, test code as a big-endian float]. A test carries the saved comment,
// zone and setting, and closing while one runs asks to stop it.
class ZigbeeSecuritySensorDlg : public GatewayRecordDialog<GatewayDeviceDialog, ConverterSensorRecord>
{
    Q_OBJECT

public:
    // The send kinds: the save, then the tests by their codes.
    enum Send { SaveSend = 0, BurglarTest = 1, FireTest = 2, PolicePanicTest = 4, DoorBellTest = 8, StopTest = 0x100 };

    explicit ZigbeeSecuritySensorDlg(QWidget *parent = nullptr);

    void loadDeviceRecord() override;
    int modelKind() const;

    ThreadCheckBox *homepageCheck = nullptr;
    SecuritySettingBox setting;
    QPushButton *testButtons[5] = {};   // burglar, fire, police panic, door bell, stop
    float testCode = 0;

public slots:
    void pushButtonTest(int send);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool acceptSave(int kind) override;
    bool sendsSavedIdentity(int kind) const override { return kind != SaveSend; }
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int kind) const override
    {
        return kind == SaveSend ? std::optional<ZigbeeProjectRows::RowKind>(ZigbeeProjectRows::RowKind::Sensor)
                                : std::nullopt;
    }
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;

private:
    QString iconName() const;

    bool pendingHomepage = false;
    RowChoice homepagePicked;
    QByteArray pendingTail;
    QVector<quint64> pendingMarks;
};
