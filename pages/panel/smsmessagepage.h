#pragma once

#include "busoperation.h"
#include "devicepage.h"

class QTableWidgetItem;
class ThreadLineEdit;
class ThreadTableWidget;

// The GSM module's SMS records, all under 0x2024 with a sub-command. A read
// echoes its sub-command (and a record's index); the status byte follows.
namespace GsmSmsOps {
inline const BusOperation readCentre{BusOperation::Reads, QStringLiteral("Get SMS Centre NO"), 0x2024, QByteArray(1, char(0xAE)), 1, 1};
inline const BusOperation saveCentre{BusOperation::Writes, QStringLiteral("Save SMS Centre NO"), 0x2024, QByteArray("\xAF\x00", 2), 1, 1};
inline const BusOperation readReply{BusOperation::Reads, QStringLiteral("Get SMS Reply Setting"), 0x2024, QByteArray(1, char(0xB0)), 1, 1};
inline const BusOperation saveReply{BusOperation::Writes, QStringLiteral("Save SMS Reply Setting"), 0x2024, QByteArray("\xB1\x00", 2), 1, 1};
// [index]: enabled, phone number (16 bytes), comment (20 bytes).
inline const BusOperation readPhone =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th SMS Phone NO Information"), 0x2024, QByteArray(1, char(0xA8)), 2, 0}
        .replying(1 + 16 + 20);
// [index]: enabled, SMS text (32 bytes).
inline const BusOperation readText =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th SMS Content Information"), 0x2024, QByteArray(1, char(0xAC)), 2, 0}
        .replying(1 + 32);
constexpr int phoneRecords = 9;
constexpr int textRecords = 20;
} // namespace GsmSmsOps

// The "Message" tab of the GSM module: the SMS centre number and the reply
// setting (blocks of their own, saved by jobs 2 and 3), and the tables of
// phone numbers and SMS texts, which the SMS dialogs edit and save.
class MessageTemplate4 : public DevicePage
{
    Q_OBJECT

public:
    explicit MessageTemplate4(QWidget *parent = nullptr);

    ThreadTableWidget *phoneTable() const { return phoneNOTableWidget; }
    ThreadTableWidget *contentTable() const { return smsContentTableWidget; }

public slots:
    void setDlgChanged() {}
    void phoneNOTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void smsContentTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void clearFields() override;

private:
    // The tables hold rows: the page has been read (says so when not).
    bool tablesRead();
    bool readRecords(const BusOperation &operation, int count, ThreadTableWidget *table);

    ThreadLineEdit *ignoreTime;
    ThreadTableWidget *phoneNOTableWidget;
    ThreadTableWidget *smsContentTableWidget;
};
