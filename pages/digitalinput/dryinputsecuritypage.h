#pragma once

#include "devicepage.h"

#include <QStringList>
#include <QVector>

#include <functional>

class QTableWidgetItem;
class QWidget;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadTableWidget;
class ThreadTextEdit;
class QPushButton;

// The security setting of a device's own inputs (dry contacts, a motion
// sensor) as zones of a security module: one form for the selected input,
// its comment, and its row on the app project's homepage. The members differ
// in how the inputs are listed and in their records on the bus.
namespace SecuritySettingCodec {
struct Form;
}

class DryInputSecurityPage : public DevicePage
{
    Q_OBJECT

public:
    // One input's setting as the form shows it, in the device's codes.
    struct Setting
    {
        bool enabled = false;
        bool normallyOpen = true;   // "Disconnect/NO"; else "Connect/NC"
        int subnetId = 0;
        int deviceId = 0;
        int area = 1;               // 1 to 8
        int zoneType = 1;           // 0: armed in modes; else a 24-hour zone
        int modes = 0;              // 0x01 Vacation ... 0x10 Day
        int delay = 0;              // 0x80 on, with the multiplier 0x01, 0x02 or 0x04
        bool operator==(const Setting &o) const;
    };

    // An input of the list: its row number (from 1) and whether it is the motion sensor.
    struct Sensor
    {
        int number = 0;
        bool motion = false;
    };

    enum ZoneRadio { Fire, Panic, Current, Gas, SalienceEmergency };

    ThreadTableWidget *sensorTableWidget;
    ThreadTextEdit *statusTextEdit = nullptr;
    ThreadLabel *sensorLabel;
    ThreadLineEdit *commentEdit;
    ThreadCheckBox *homepageCheckBox;
    ThreadCheckBox *checkBoxSecurity;
    ThreadRadioButton *disconnectRadio;
    ThreadRadioButton *connectRadio;
    ThreadGroupBox *conditionBox;
    ThreadLineEdit *moduleSubnetEdit;
    ThreadLineEdit *moduleDeviceEdit;
    ThreadComboBox *areaCombo;
    ThreadComboBox *modeCombo;
    ThreadRadioButton *zoneRadios[5];
    ThreadCheckBox *modeBoxes[5];     // Vacation, Away, Night, Night With Guest, Day
    ThreadCheckBox *checkBoxDelay;
    ThreadGroupBox *multiplierBox;
    ThreadRadioButton *multiplierRadios[3];   // 1X, 2X, 4X
    QPushButton *pushButtonStatus = nullptr;
    QPushButton *pushButtonSecurity;
    int currentRow = -1;

    // The form as a setting, and a setting shown on the form (GUI thread).
    Setting formSetting() const;
    void showSetting(const Setting &setting);
    // The controls SecuritySettingCodec reads and shows.
    SecuritySettingCodec::Form settingForm() const;

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void editingFinished();
    void textChanged(QString text);
    void checkBoxSecurity_toggled(bool checked);
    void checkBoxDelay_toggled(bool checked);
    // The user clicked item: a pick of its row, as the page base takes it.
    void sensorTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSecurity_clicked();

protected:
    struct Variant
    {
        const char *objectName;
        bool statusBox;      // the live trigger state and its "Refresh" (job 2)
        int rowJob;          // reads the setting of a newly selected input
        int saveJob;
        int sensorType;      // of the homepage row
    };

    DryInputSecurityPage(const Variant &variant, QWidget *parent);

    // The inputs of the device (worker thread, job 1); false after a reported failure.
    virtual bool listSensors(QStringList &names) = 0;
    virtual bool readComment(const Sensor &sensor, QString &comment) = 0;
    virtual bool writeComment(const Sensor &sensor, const QByteArray &field) = 0;
    virtual bool readSetting(const Sensor &sensor, Setting &setting) = 0;
    virtual bool writeSetting(const Sensor &sensor, const Setting &setting) = 0;
    // The homepage row of an input: its channel and its condition.
    virtual int homepageChannel(const Sensor &sensor) const = 0;
    virtual int homepageCondition(const Sensor &sensor, const Setting &setting) const = 0;
    // What a save does after the homepage row; false after a reported failure.
    virtual bool afterSave() { return true; }
    // The input a table row names.
    Sensor sensorOf(int number, const QString &name) const;

    void captureInputs(int job) override;
    void clearFields() override;
    void placeGroup(QGroupBox *group, Column column) override;

    // Module address, area, zone type, modes and delay: six bytes in this
    // order in the records of every member.
    static QByteArray moduleFields(const Setting &setting);
    static void readModuleFields(const QByteArray &fields, Setting &setting);
    // A comment of 20 bytes as the device sends it.
    static QString commentText(const QByteArray &bytes);

    // The setting as the device holds it, in the write's layout (set by a
    // member's readSetting on the worker thread, before it returns).
    QByteArray jobHeldRecord;
    // The parts of a setting record, each edited by its own controls.
    enum Part { EnablePart, TriggerPart, ModulePart };   // ModulePart + i: the i-th module field
    // The record to write: fresh, with every byte whose controls the user
    // left untouched since the last good read or save put back as the device
    // holds it, also where the form could not show it (worker thread, during
    // the save). partAt names the part of each offset (-1: fresh).
    QByteArray keptAsHeld(QByteArray fresh, const std::function<int(int offset)> &partAt) const;
    // The device took record (worker thread): the next save starts from it.
    void holdSaved(const QByteArray &record);

private:
    struct SaveInput
    {
        int row = -1;
        Sensor sensor;
        QString comment;
        quint64 commentMark = 0;   // the user's typing of it, 0 while untouched
        bool homepage = false;
        quint64 homepageMark = 0;   // the user's tick or untick of it, 0 while untouched
        Setting setting;
        // The setting as held, and whether the user touched each part's controls.
        QByteArray held;
        QVector<bool> touched;
        QVector<quint64> marks;   // of settingEditors(), when the save started
    };

    bool readSensors();
    bool readSelectedSetting(int row, const Sensor &sensor);
    void save();
    void selectRow(int row);
    void setSecurityControlsEnabled(bool enabled);
    // GUI thread: the form holds no input's setting (none read for it yet).
    void emptySetting();
    // The controls of a part, and every control of the setting.
    QVector<QWidget *> partEditors(int part) const;
    QVector<QWidget *> settingEditors() const;
    // editors, and the mode combo while it shows security mode.
    QVector<QWidget *> withMode(QVector<QWidget *> editors) const;

    Variant variant;
    // Taken when a job starts.
    int jobRow = -1;
    Sensor jobSensor;
    SaveInput saveInput;
    // The row whose setting the form shows as read; a save of any other is refused.
    int settingRow = -1;
    // The setting read or last saved for settingRow.
    QByteArray heldRecord;
};

// "Dry Input Security": the dry contacts of an input module, counted and
// watched through the status read.
class DryInputSecurityTemplate0 : public DryInputSecurityPage
{
    Q_OBJECT

public:
    explicit DryInputSecurityTemplate0(QWidget *parent = nullptr);

    int contactCount = 0;

    // The record written for contact index (k - 1), and a read reply's
    // content after its status byte; false when it names another contact.
    static QByteArray settingRecord(int index, const Setting &setting);
    static bool settingFromReply(const QByteArray &content, int index, Setting &setting);
    // The status box's text of a status reply's content after its status byte.
    static QString statusText(const QByteArray &content);

public slots:
    void pushButtonStatus_clicked();

protected:
    bool listSensors(QStringList &names) override;
    bool readComment(const Sensor &sensor, QString &comment) override;
    bool writeComment(const Sensor &sensor, const QByteArray &field) override;
    bool readSetting(const Sensor &sensor, Setting &setting) override;
    bool writeSetting(const Sensor &sensor, const Setting &setting) override;
    int homepageChannel(const Sensor &sensor) const override { return sensor.number; }
    int homepageCondition(const Sensor &, const Setting &setting) const override { return setting.normallyOpen; }
    bool afterSave() override { return readContactStatus(); }
    void captureInputs(int job) override;

private:
    bool readContactStatus();
    int jobContactCount = 0;
};

// "Security" of motion sensors: two dry contacts and the sensor, or the
// sensor alone, by device type and firmware.
class DryInputSecurityTemplate1 : public DryInputSecurityPage
{
    Q_OBJECT

public:
    explicit DryInputSecurityTemplate1(QWidget *parent = nullptr);

    static QStringList sensorNames(const DeviceState &device);
    // The record written for an input (wire index 2 for the motion sensor),
    // and a read reply's content after the echoed index.
    static QByteArray settingRecord(int wireIndex, bool motion, const Setting &setting);
    static bool settingFromReply(const QByteArray &content, Setting &setting);

protected:
    bool listSensors(QStringList &names) override;
    bool readComment(const Sensor &sensor, QString &comment) override;
    bool writeComment(const Sensor &sensor, const QByteArray &field) override;
    bool readSetting(const Sensor &sensor, Setting &setting) override;
    bool writeSetting(const Sensor &sensor, const Setting &setting) override;
    int homepageChannel(const Sensor &sensor) const override { return sensor.motion ? 3 : sensor.number; }
    int homepageCondition(const Sensor &sensor, const Setting &setting) const override
    {
        return sensor.motion || !setting.normallyOpen ? 1 : 0;
    }

private:
    static int wireIndex(const Sensor &sensor) { return sensor.motion ? 2 : sensor.number - 1; }
};
