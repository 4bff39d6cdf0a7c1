#pragma once

#include "devicememorydlg.h"

// Copies the memory of one device, block by block, into a backup file
// (.sbd). The file is written beside its final name and put in place only
// when the whole backup succeeded, so a failed one leaves an earlier file.
class MenuBackupDlg : public DeviceMemoryDlg
{
    Q_OBJECT

public:
    explicit MenuBackupDlg(QWidget *parent = nullptr);

    void run() override;

public slots:
    void pushButtonSaveAs_clicked();

private:
    void backup();
    // What a Stop leaves unread, from the block that awaited its answer (0
    // before the block count came); the file is never written then.
    static QString stoppedMessage(int firstUnread, int blockCount);
};
