#pragma once

#include "autoiremitterpage.h"

class Block;
class QRadioButton;

// The "Auto IR Emitter" tab with the AC target (Auto IR Code, Patch A,
// Patch B): read in job 1 after the slot table, saved by job 8.
class IREmitterTemplate1 : public AutoIREmitterPage
{
    Q_OBJECT

public:
    explicit IREmitterTemplate1(QWidget *parent = nullptr);

    QRadioButton *radioButtonAutoIRCode = nullptr;
    QRadioButton *radioButtonPatchA = nullptr;
    QRadioButton *radioButtonPatchB = nullptr;
    QPushButton *pushButtonACTarget = nullptr;

public slots:
    void pushButtonACTarget_clicked();

protected:
    bool readBeforeFreeSpace() override;

private:
    Block *acTarget;
};
