#pragma once

#include "busoperation.h"
#include "devicepage.h"

#include <QHostAddress>
#include <QPair>
#include <QVector>

#include <atomic>

class QPushButton;
class ThreadLineEdit;
class ThreadTableWidget;


namespace SolarStatus {
constexpr int rowCount = 17;
// The 17 rows' value and description texts of a status block (the 34 bytes
// after the sub-command; missing bytes read as 0).
QVector<QPair<QString, QString>> rows(const QByteArray &block);
// Watts as "-250(W)", or beyond ±1000 as "-2.500(KW)".
QString powerText(int watts);
} // namespace SolarStatus

// The solar inverter's operations, once: all under 0x201C with a sub-command
// that the reply repeats.
namespace SolarOps {
inline const BusOperation readAddress =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Solar Address"), 0x201C, QByteArray(1, char(0x1E)), 1}
        .replying(1);
inline const BusOperation writeAddress{BusOperation::Writes, QStringLiteral("Save Solar Address"), 0x201C, QByteArray(1, char(0x1F)), 1, 0};
// The status block: two bytes for each row.
inline const BusOperation readStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Solar Status"), 0x201C, QByteArray(1, char(0x1C)), 1}
        .replying(2 * SolarStatus::rowCount);
} // namespace SolarOps

// The "Solar" tab: the inverter's address (job 2 saves it) and its status,
// read in job 1 and kept current from every status block the device sends.
class SolarTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit SolarTemplate0(QWidget *parent = nullptr);

public slots:
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void setDlgChanged() {}
    void editingFinished();
    void textChanged(QString text);
    void pushButtonAddress_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadLineEdit *addressField;
    QPushButton *saveButton;
    ThreadTableWidget *statusTable;

private:
    bool readAddress();
    bool readStatus();
    void saveAddress();
    // GUI thread.
    void showStatus(const QByteArray &block);
    void clearStatus();

    int pendingAddress = 0;
    // Set by job 1 once the address was read; the Save waits for it.
    std::atomic<bool> addressRead{false};
};
