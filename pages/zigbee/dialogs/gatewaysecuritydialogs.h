#pragma once

#include "gatewaydevicedialog.h"
#include "securitysettingbox.h"

class QButtonGroup;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadRadioButton;

// The frame for the gateway's security devices: zone numbers 1-64, one
// number list for sirens, zones, sensors and locks alike.
GatewayDialogSpec securityDialogSpec(const QString &title, int saveLength);

// A siren: the save carries a test code (0 for a plain save), the flasher
// and the alarm duration; each test button is that save with its code.
class KezSecurityAlarmDlg : public GatewayRecordDialog<GatewayDeviceDialog, SecurityRecord>
{
    Q_OBJECT

public:
    enum TestCode { StopTest = 0x80, BurglarTest = 0x81, FireTest = 0x82, EmergencyTest = 0x83, ArmingTest = 0x88,
                    DisarmingTest = 0x89 };
    static constexpr int maxDuration = 254;

    explicit KezSecurityAlarmDlg(QWidget *parent = nullptr);

    QButtonGroup *flasherGroup = nullptr;   // 0 "No", 1 "Yes"
    ThreadLineEdit *durationEdit = nullptr;
    int testCode = 0;

public slots:
    void pushButtonOk_clicked() override;
    void durationChanged(const QString &text);
    void durationFinished();

protected:
    QByteArray tailBytes(int kind) override;

private:
    void test(int code);
};

// A security device on the app's homepage: Save also keeps its row of
// tbl_project_sensor (added when "Add To Homepage" is ticked, removed when
// it is unticked, else kept as the app editor left it).
class GatewayHomepageSecurityDialog : public GatewayRecordDialog<GatewayDeviceDialog, SecurityRecord>
{
    Q_OBJECT

public:
    ThreadCheckBox *homepageCheck = nullptr;

    void loadDeviceRecord() override;

protected:
    GatewayHomepageSecurityDialog(const GatewayDialogSpec &spec, QWidget *parent);

    virtual QString iconName() const = 0;
    bool acceptSave(int kind) override;
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int) const override
    {
        return ZigbeeProjectRows::RowKind::Sensor;
    }
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;

    bool pendingHomepage = false;
    RowChoice homepagePicked;
};

class KezSecurityDlg : public GatewayHomepageSecurityDialog
{
    Q_OBJECT

public:
    explicit KezSecurityDlg(QWidget *parent = nullptr);
    void loadDeviceRecord() override;

protected:
    QString iconName() const override;
};

// A sensor with its security setting: enabled, the zone kind or the modes
// it arms in, the delay, and on some gateways a time and a count limit.
class KezSecuritySensorDlg : public GatewayHomepageSecurityDialog
{
    Q_OBJECT

public:
    // The sensor model whose limits the newer gateways keep.
    static const char *const securityLimitModelId;

    explicit KezSecuritySensorDlg(QWidget *parent = nullptr);
    void loadDeviceRecord() override;
    bool securityLimitSupported() const;

    SecuritySettingBox setting;
    ThreadCheckBox *&checkBoxSecurity = setting.enable;
    SecuritySettingCodec::Form &form = setting.form;
    ThreadGroupBox *&multiplierBox = setting.multiplierBox;
    QGroupBox *limitGroup = nullptr;
    ThreadLineEdit *timeLimitEdit = nullptr;
    ThreadLineEdit *countLimitEdit = nullptr;

public slots:
    void comboBoxChange(int index);
    void checkBoxSecurity_toggled(bool checked);
    void checkBoxDelay_toggled(bool checked);
    void limitChanged(const QString &text);
    void limitFinished();

protected:
    QString iconName() const override;
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;

private:
    QByteArray pendingSetting;
    QVector<quint64> pendingMarks;
};
