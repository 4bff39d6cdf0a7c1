#pragma once

#include "devicepage.h"
#include "heldvalue.h"

#include <QDate>
#include <QVector>

#include <array>

class MultiListCtrl;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadDateEdit;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSpinBox;
namespace QtCharts {
class QChartView;
class QPieSeries;
} // namespace QtCharts

// The parameters of one of the two Modbus energy meters an IP-port gateway
// reaches, opened from the gateway's "Energy Meter" tab: 30 measurements,
// the meter's clock, its system type and backlight, the month's consumption
// per tariff and the tariff table. The clock, the system type with the
// backlight and the tariffs are written back.
class IPPortEnergyMeterParameterDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit IPPortEnergyMeterParameterDlg(QWidget *parent = nullptr);

    // The meter to show (0 or 1), set before initDevice.
    int meterIndex = 0;

    // Selects the meter and starts the dialog's read: one full read.
    void initDevice();

    ThreadComboBox *meterCombo() const { return comboBoxEnergyMeter; }

public slots:
    void pushButtonGetPCTime_clicked();
    void pushButtonSystemTypeAndBlackitTime_clicked();
    void pushButtonTariff_clicked();
    void tariffTableWidgetItemClicked(QTableWidgetItem *item);
    void userDateChanged(QDate date);
    void textChanged(QString text);
    void editingFinished();
    void setDlgChanged();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadComboBox *comboBoxEnergyMeter;
    std::array<ThreadLabel *, 30> labelValue{};
    // The meter's clock, keyed by the meter shown: its date and time are
    // the block's fields.
    Block *clock = nullptr;
    ThreadDateEdit *dateEdit;
    ThreadLabel *labelWeekday;
    ThreadSpinBox *spinBoxHour;
    ThreadSpinBox *spinBoxMinute;
    ThreadSpinBox *spinBoxSecond;
    ThreadComboBox *comboBoxSystemType;
    ThreadLineEdit *lineEditBacklight;
    QtCharts::QChartView *chartView;
    QtCharts::QPieSeries *pie = nullptr;
    MultiListCtrl *tariffTable;

private:
    enum Jobs { ClockReadJob = 2, ClockWriteJob, SystemTypeJob, TariffJob };

    BusReply meterCall(int sub, const QByteArray &data = QByteArray());
    bool readBasicInformation();
    // Blank and taking no input: the clock holds nothing read.
    void clearClock();
    QVector<QWidget *> clockEditors() const;
    void showWeekday();
    bool readSystemTypeAndBlackitTime();
    bool readEnergyConsumption();
    bool readTariff();
    void write(int sub, const QByteArray &data);

    int editedRow = -1;
    QDate meterDate;
    // The clock's weekday byte as read (GUI thread); -1 while none is.
    int weekdayRead = -1;
    // As the last system-type read gave it (written by jobs).
    QByteArray readSystemBytes;
    // The tariffs as the meter holds them (last good read or write).
    QByteArray tariffHeld;
    // The system type's float and the choice shown for it (GUI thread): a
    // type no choice names goes back as read.
    HeldValue systemTypeHeld;
    HeldValue backlightHeld;
    struct Inputs
    {
        int meter = 0;
        QDate meterDate;
        QByteArray data;
        int systemTypeShown = -1;
        quint64 systemTypeSerial = 0;
        quint64 backlightSerial = 0;
    } inputs;
};
