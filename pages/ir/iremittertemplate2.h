#pragma once

#include "autoiremitterpage.h"

// The "Auto IR Emitter" tab of the panels without an AC target: job 1 goes
// from the slot table straight to the free space, and there is no job 8.
class IREmitterTemplate2 : public AutoIREmitterPage
{
    Q_OBJECT

public:
    explicit IREmitterTemplate2(QWidget *parent = nullptr);
};
