#pragma once

#include "busoperation.h"
#include "masterdetailpage.h"
#include "zigbeecommandread.h"

#include <QMutex>
#include <QVector>

class QPushButton;
class SMSCommandDlg;
class ZigbeeEditFunctionDlg;
class QTableWidgetItem;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// The SMS module's operations, once.
namespace SmsOps {
// [0xAA, number - 1], both echoed; status, enable flag, 32 text bytes.
inline const BusOperation readCommand =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th SMS Command"), 0x2024, QByteArray(1, char(0xAA)), 2, 0}
        .replying(1 + 32);
// [number - 1, page]; the paged command read of the Zigbee generation.
inline const BusOperation readBusCommands = ZigbeeCommandRead::operation(QStringLiteral("Get Kez-BUS Command"));
// [0xAB, number - 1, enable flag, 32 text bytes]: the SMS command dialog's write.
constexpr uchar writeSubCommand = 0xAB;
constexpr int commandCount = 20;
constexpr int textWidth = 32;
constexpr int recordWidth = 8;
} // namespace SmsOps

// The "SMS To Kez-BUS" tab of the security module with SMS: a range of its
// 20 SMS commands (job 2) and the bus commands of the current one, filtered
// by their numbers (job 3); the SMS command dialog and the Zigbee command
// editor save them. The page itself writes nothing.
class SMSToSBUSDlg : public MasterDetailPage
{
    Q_OBJECT

public:
    explicit SMSToSBUSDlg(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void smsTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void sbusTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonSMS_clicked();
    void pushButtonSBUS_clicked();

protected:
    void clearFields() override;
    bool readMasterRows(const Range &range) override;
    bool readDetailRows(int row, const Range &range) override;
    void showCurrent(int row) override;
    // What the two editors are given before they run.
    void prepareSmsEditor(SMSCommandDlg &dialog);
    void prepareBusEditor(ZigbeeEditFunctionDlg &dialog);

    // The master (SMS) and detail (bus command) parts under their own names.
    ThreadLineEdit *&smsFrom = masterFrom;
    ThreadLineEdit *&smsTo = masterTo;
    ThreadLineEdit *&busFrom = detailFrom;
    ThreadLineEdit *&busTo = detailTo;
    ThreadTableWidget *&smsTable = masterTable;
    ThreadTableWidget *&busTable = detailTable;
    QPushButton *&readSmsButton = readMasterButton;
    QPushButton *&readBusButton = readDetailButton;
    ThreadLabel *currentNumberLabel;
    QPushButton *smsButton;
    QPushButton *busButton;

private:
    // The current SMS command's bus commands that the range does not show.
    QMutex hiddenLock;
    QVector<QByteArray> hiddenRecords;
    // The SMS command whose bus commands were read last, and whether all their pages came.
    int busEntry = -1;
    bool busWhole = false;
};
