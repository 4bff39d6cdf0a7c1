#pragma once

#include "keypage.h"

// The "IR Receiver" tabs: the keys of a remote control as the device's IR
// receiver keeps them, with mode, comment and commands.

// Remote keys kept like panel keys (as many as modes the device reports,
// eight commands each), commands on the receiver's own operations; copy and
// paste as on the key setting page.
class IRReceiverTemplate0 : public KeyPage
{
    Q_OBJECT

public:
    explicit IRReceiverTemplate0(QWidget *parent = nullptr);
};

// Twelve remote keys with sensor modes, addressed from 0; no copy.
class IRReceiverTemplate1 : public KeyPage
{
    Q_OBJECT

public:
    explicit IRReceiverTemplate1(QWidget *parent = nullptr);
};
