#pragma once

#include "iremitterpagebase.h"

// The "IR Emitter" tab: the slot frame on the emitter library, codes sent in
// chunks.
class IREmitterTemplate0 : public IREmitterPageBase
{
    Q_OBJECT

public:
    explicit IREmitterTemplate0(QWidget *parent = nullptr);
};
