#pragma once

#include "generalpage.h"

// The KNX gateway: the five ranges of KNX group addresses it works with
// (job 4 saves them; the feedback range follows the control range), and from
// firmware 1.01 the settings of its 16 air-conditioning units, one at a time
// as "AC NO:" chooses (job 5 saves, job 6 reads the chosen one).
class GeneralTemplate51 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate51(QWidget *parent = nullptr);

    static bool isACSettingSupported(const DeviceState &device);
    Block &rangeBlock() const { return *ranges; }
    Block &acBlock() const { return *ac; }
    ThreadComboBox *acNumber() const { return acCombo; }

public slots:
    void setACWidgetsEnabled(bool enabled);

private:
    void mirrorControlRange(int field);

    Block *ranges;
    Block *ac;
    ThreadComboBox *acCombo;
};
