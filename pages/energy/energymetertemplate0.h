#pragma once

#include "devicepage.h"

#include <atomic>

class LogicPanel;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLineEdit;

// The "Energy Meter" tab of touch panels that keep the billing of one energy
// meter on the bus: the meter's address, summer period, monthly fee,
// alert/action flags, calculation method, the prices and tier power levels
// of the season (worked out from the panel's clock), the homepage row of the
// project, and the panel's ten logics of that meter on a logic panel.
class EnergyMeterTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    enum Job {
        ReadAll = 1, ReadPrices, SelectBlock, RefreshLogic, RefreshConditionStatus, RefreshCommands, SaveAddress,
        SaveSummerPeriod, SaveMonthlyFee, SaveAlert, SaveCalculationMethod, SavePrices, SaveTierPowerLevel,
        SaveStatus, SaveComment, SaveLogic
    };
    static constexpr int logics = 10;

    explicit EnergyMeterTemplate0(QWidget *parent = nullptr);
    ~EnergyMeterTemplate0() override;

    // Meters of the single/three-phase kind with an ENO number.
    static bool supportsEno(const DeviceState &device);
    // Where a logic's commands are kept: its number plus this.
    static int logicKeyOffset(int deviceType);

    LogicPanel *logicPanel() const { return panel; }
    Block *address() const { return addressBlock; }
    Block *summerPeriod() const { return summer; }
    Block *monthlyFee() const { return fee; }
    Block *alertAction() const { return alert; }
    Block *calculationMethod() const { return method; }
    Block *tierPrices() const { return tierPrice; }
    Block *timePrices() const { return timePrice; }
    Block *priceUnit() const { return unit; }
    Block *tierPowerLevels() const { return tierLevels; }
    ThreadComboBox *seasonCombo() const { return comboBoxSeason; }
    ThreadLineEdit *commentEdit() const { return lineEditComment; }
    ThreadCheckBox *homepageBox() const { return checkBoxAddToHomepage; }
    QPushButton *priceSaveButton() const { return pushButtonPrice; }
    QPushButton *commentSaveButton() const { return pushButtonEnergyMeterComment; }

public slots:
    void setDlgChanged();
    void pushButtonEnergyMeterComment_clicked();
    void pushButtonPrice_clicked();

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void captureInputs(int job) override;
    void clearFields() override;
    void beforeRead() override;

private:
    class Frame;
    void followAddressType(int index);
    void followMethod(int index);
    int methodShown() const;
    bool addressComplete();
    bool readPricesAndLevels();
    bool readTemperatureUnit();
    void savePrices();
    void showSeason(const QByteArray &clock);
    QByteArray priceKey(int kind) const;

    QVBoxLayout *columns[3] = {};
    ThreadGroupBox *priceGroup = nullptr;
    QGridLayout *priceGrid = nullptr;
    bool placingPrices = false;
    ThreadLineEdit *lineEditComment;
    ThreadCheckBox *checkBoxAddToHomepage;
    QPushButton *pushButtonEnergyMeterComment;
    QPushButton *pushButtonPrice = nullptr;
    ThreadComboBox *comboBoxSeason = nullptr;
    QLabel *labelEno = nullptr;
    Block *addressBlock = nullptr;
    Block *summer = nullptr;
    Block *fee = nullptr;
    Block *alert = nullptr;
    Block *season = nullptr;
    Block *method = nullptr;
    Block *tierPrice = nullptr;
    Block *timePrice = nullptr;
    Block *unit = nullptr;
    Block *tierLevels = nullptr;
    LogicPanel *panel = nullptr;
    // The season and method a job reads under: taken when it starts, then
    // as its own reads find them.
    int jobSeason = -1;
    int jobMethod = -1;

public:
    // 0 Celsius, else Fahrenheit; written by jobs, worded on the GUI thread.
    std::atomic<int> temperatureUnit{0};
};
