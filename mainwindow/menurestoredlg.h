#pragma once

#include "devicememorydlg.h"

#include <QByteArray>
#include <QVector>

// Writes a backup file (.sbd) back into a device of the same type: the
// block count, then every block. The whole file is checked before anything
// is sent, so a damaged file never leaves a device half written.
class MenuRestoreDlg : public DeviceMemoryDlg
{
    Q_OBJECT

public:
    explicit MenuRestoreDlg(QWidget *parent = nullptr);

    void run() override;
    // The restore writes the device's memory.
    bool jobSaves(int number) const override { return number == 1; }

public slots:
    void pushButtonSelect_clicked();

private:
    struct Block
    {
        int memoryFlag;
        int startAddress;
        QByteArray data;
    };

    void restore();
    // What a Stop leaves unwritten, from the block that awaited its answer.
    static QString stoppedMessage(int firstUnwritten, int blockCount, int unconfirmed = -1);
};
