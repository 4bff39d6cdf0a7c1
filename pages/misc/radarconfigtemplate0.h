#pragma once

#include "devicepage.h"
#include "radartunnel.h"

#include <QHostAddress>
#include <QQueue>
#include <QTimer>

class EditListCtrl;
class QPushButton;
class SliderReadout;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;

namespace QtCharts {
class QBarSet;
class QChartView;
} // namespace QtCharts

// The "Radar Config" tab of radar sensors: the module's version, its basic
// setting (detection windows for motion and stationary targets, delay) and
// its three per-gate tables, read and saved through the module tunnel, a
// factory reset, and the module's live target reports with the gate
// energies beside the sensitivities in two bar charts. While the tab is shown
// a keep-alive goes to the device every 10 s.
class RadarConfigTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    static constexpr int keepAliveMs = 10000;

    explicit RadarConfigTemplate0(QWidget *parent = nullptr);
    ~RadarConfigTemplate0() override;

    bool keepAliveActive() const { return keepAlive.isActive(); }

public slots:
    void slotsLeaveRadarConfig();
    void slotsAlive();
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void setDlgChanged() {}
    void editingFinished();
    void textChanged(QString text);
    void valueChanged(int value);
    void pushButtonFactoryReset_clicked();
    void pushButtonBasicSettingRead_clicked();
    void pushButtonBasicSettingWrite_clicked();
    void pushButtonAdvancedSettingRead_clicked();
    void pushButtonAdvancedSettingWrite_clicked();

protected:
    enum Slider { MinStationary, MaxStationary, MinMotion, MaxMotion, Sliders };
    enum ReportValue { MotionDistance, MotionEnergy, StationaryDistance, StationaryEnergy, MaxMotionDistance,
                       MaxStationaryDistance, ReportValues };

    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

    ThreadLabel *moduleVersion;
    QPushButton *factoryResetButton;
    ThreadCheckBox *presence;
    ThreadSlider *sliders[Sliders];
    ThreadLabel *sliderValues[Sliders];
    // Each value label tells a gate read past its slider as it came, until
    // the user touches the slider.
    SliderReadout *readouts[Sliders];
    ThreadLineEdit *delayEdit;
    QPushButton *basicRead;
    QPushButton *basicSave;
    ThreadLabel *targetState;
    ThreadLabel *reportValues[ReportValues];
    QPushButton *advancedRead;
    QPushButton *advancedSave;
    EditListCtrl *gateTable;
    QtCharts::QChartView *charts[2];
    // Per chart: the sensitivity set and the energy set.
    QtCharts::QBarSet *sensitivitySets[2];
    QtCharts::QBarSet *energySets[2];

private:
    bool exchange(const RadarTunnel::Command &command, const QByteArray &data = QByteArray());
    bool readModuleVersion();
    bool readBasicSetting();
    bool readAdvancedSetting();
    void saveBasicSetting();
    void saveAdvancedSetting();
    void factoryReset();
    // Chart changes run on the GUI thread; a job hands them over.
    void clearCharts();
    // GUI thread: the basic setting holds nothing read.
    void emptyBasic();
    void updateSensitivityCharts(const QVector<QVector<int>> &rows);
    void updateEnergyCharts(int n);
    void onGuiThread(std::function<void()> call);

    QTimer keepAlive;
    QQueue<double> motionEnergies;
    QQueue<double> stationaryEnergies;
    // Each per-gate table as the module holds it (read or last saved; GUI
    // thread): byte 0 and every gate the user did not type go back as these.
    QVector<QByteArray> heldTables;
    bool basicSettingRead = false;
    // The basic record the module holds (as read or last saved): written by
    // a job, read while none runs.
    QByteArray heldBasic;
    // Taken on the GUI thread when a save starts, with the marks of basicEditors().
    RadarTunnel::BasicSetting savingBasic;
    QByteArray savingBasicRecord;
    QVector<quint64> savingBasicMarks;
    RadarTunnel::BasicSetting basicOnPage() const;
    // The editors of the basic record's values, in its order.
    QVector<QWidget *> basicEditors() const;
    QVector<QByteArray> savingTables;
};
