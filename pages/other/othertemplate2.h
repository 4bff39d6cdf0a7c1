#pragma once

#include "busoperation.h"
#include "devicepage.h"

#include <QHash>
#include <QStringList>
#include <QVector>

class EditListCtrl;
class QPushButton;

// The TRV gateway's operations, once: the channel comments, and 0x2024 with
// a sub-command the reply repeats (with the channel after it).
namespace TrvOps {
// A comment is no text that may come short: all its 20 bytes go back.
inline const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Comment"), 0xA13C, {}, 1, -1}.replying(20);
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save %1th Comment"), 0xA13A, {}, 0, 0};
inline const BusOperation readInfo =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th TRV Information"), 0x2024, QByteArray(1, char(0x6F)), 2, 0}
        .replying(40);
inline const BusOperation deleteTrv{BusOperation::Writes, QStringLiteral("Delete TRV Device"), 0x2024, QByteArray(1, char(0x6E)), 2, 0};
inline const BusOperation reset{BusOperation::Writes, QStringLiteral("Reset TRV Gateway"), 0x2024, QByteArray(1, char(0x70)), 1, 0};
inline const BusOperation refreshAll =
    BusOperation{BusOperation::Reads, QStringLiteral("Refresh All TRV Devices"), 0x2024, QByteArray(1, char(0x71)), 1, 0}
        .replying(0);
} // namespace TrvOps

namespace TrvRecords {
constexpr int channels = 16;
constexpr int commentBytes = 20;
// Cells 2 to 9 of a channel's row from its information (after echo and status).
QStringList infoCells(const QByteArray &info);
QString commentText(const QByteArray &bytes);
// The comment as sent: at most 20 UTF-8 bytes, cut at a character, zero-filled.
QByteArray commentRecord(const QString &text);
} // namespace TrvRecords

// The "TRV" tab of the radiator-valve gateway: the 16 channels with their
// comments (job 2 saves the changed ones), deleting TRVs (job 3), resetting
// the gateway (job 4) and refreshing all TRVs (job 5).
class OtherTemplate2 : public DevicePage
{
    Q_OBJECT

public:
    explicit OtherTemplate2(QWidget *parent = nullptr);
    // Jobs 2 to 4 write: the comments, a delete, the gateway's reset.
    bool jobSaves(int number) const override { return (number >= 2 && number <= 4) || DevicePage::jobSaves(number); }

public slots:
    void setDlgChanged() {}
    void pushButtonComment_clicked();
    void pushButtonDelete_clicked();
    void pushButtonReset_clicked();
    void pushButtonRefresh_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    EditListCtrl *trvTable;
    // The comment each channel holds on the gateway, by its "TRV NO.".
    QHash<int, QString> savedComments;

private:
    bool tableRead();
    bool readAllTrvs();
    void saveComments();
    void deleteTrvs();
    void simple(const BusOperation &operation);
    void setInfo(int row, const QStringList &cells);

    // Taken on the GUI thread when a job starts: each row's "TRV NO." and comment.
    QVector<QPair<int, QString>> jobRows;
    // Whether the user typed each row's comment (also back to what it showed).
    QVector<bool> jobTyped;
    QVector<QPair<int, int>> jobSelected;   // row, "TRV NO."
};
