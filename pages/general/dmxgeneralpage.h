#pragma once

#include "generalpage.h"

// The DMX controller: its network parameters with the two DMX values (job 4
// saves them), and the program-wide intensity scale of its Channel and Scene
// pages, kept in the settings.
class GeneralTemplate5 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate5(QWidget *parent = nullptr);

    ThreadCheckBox *intensityBox() const { return intensity; }
    Block &networkBlock() const { return *network; }

public slots:
    void checkBoxIntensity_toggled(bool checked);

protected:
    void beforeRead() override;

private:
    ThreadCheckBox *intensity;
    Block *network;
    bool intensitySettingLoaded = false;
};
