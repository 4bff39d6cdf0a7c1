#pragma once

#include "busoperation.h"
#include "devicepage.h"
#include "field.h"

#include <QHostAddress>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class ThreadComboBox;
class ThreadLabel;

// What an appliance with a status record differs in: the record's kind byte,
// its read-outs and settings (where they lie in the record, how they show,
// the function byte that sets them), the summary and its enable rule. The
// record is the status reply after its sub-command echo: the kind byte at 0.
struct ApplianceSpec
{
    struct Reading
    {
        QString caption;
        Field field;
        // The shown text of the field's value; null for a device text,
        // printable characters only.
        std::function<QString(int value)> shown;
    };
    struct Setting
    {
        enum Kind { Combo, Switch };
        QString caption;
        Kind kind = Combo;
        Field field;
        QStringList items;       // a combo's items; the index is the value
        int function = 0;        // [0x17, function, value]
        QString name;            // "Mode": "Send Mode (Time Out)!"
        int job = 0;
        bool power = false;      // the switch that enables the other settings
    };

    const char *className = "";
    QString statusTitle;
    int kind = 0;
    QString readName;            // "Get Dehumidity Status"
    QVector<Reading> readings;
    QVector<Setting> settings;
    // The summary while on: a rich-text template whose %1 … take the shown
    // texts of these settings in order ("On"/"Off" for switches).
    QString summary;
    QVector<int> summarySettings;
    // A broadcast record of another kind re-applies the enable rule.
    bool otherKindsApplyEnable = false;
};

// The tab of an appliance driven one function at a time: the live status
// (read in job 1 and followed through the records the device broadcasts),
// and settings that are sent as soon as they change: combos, and switch
// pictures pressed with the mouse. No Save button.
class AppliancePage : public DevicePage
{
    Q_OBJECT

public:
    ~AppliancePage() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    const ApplianceSpec &applianceSpec() const { return spec; }
    // The widgets of setting i (a combo or a switch picture) and of reading i.
    QWidget *settingWidget(int index) const { return settingWidgets.value(index); }
    ThreadLabel *readingLabel(int index) const { return readingLabels.value(index); }
    ThreadLabel *summaryLabel() const { return summaryText; }
    // The device's value of setting i as last shown.
    int settingValue(int index) const { return values.value(index); }

public slots:
    void comboBoxChange(int index);
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void setDlgChanged() {}

protected:
    AppliancePage(const ApplianceSpec &spec, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;

private:
    bool readStatus();
    // GUI thread: shows a status record of the spec's kind.
    void applyRecord(const QByteArray &record);
    void setSettingsEnabled(bool on);
    void showSwitch(int index);
    void sendSetting(int index);
    int powerValue() const;
    BusOperation writeOperation(const ApplianceSpec::Setting &setting) const;

    const ApplianceSpec spec;
    QVector<QWidget *> settingWidgets;
    QVector<ThreadLabel *> readingLabels;
    ThreadLabel *summaryText = nullptr;
    // Per setting, the value the page shows for the device (GUI thread).
    QVector<int> values;
    bool filling = false;
    // Whether the last status read came whole (set by the job).
    std::atomic<bool> statusRead{false};
    // Taken when a write starts.
    int jobValue = 0;
};

// The dehumidifier 33095.
class AirDehumidifierTemplate0 : public AppliancePage
{
    Q_OBJECT
public:
    explicit AirDehumidifierTemplate0(QWidget *parent = nullptr);
    static ApplianceSpec spec();
};

// The air purifier 33093.
class AirFilterTemplate0 : public AppliancePage
{
    Q_OBJECT
public:
    explicit AirFilterTemplate0(QWidget *parent = nullptr);
    static ApplianceSpec spec();
};
