#pragma once

class QGroupBox;
class QWidget;
class ThreadComboBox;
class ThreadLabel;

// The "Select Devices" group of a device tab: the device combo and the help
// icon, whose events the page filters to show its help.
struct SelectDevices
{
    QGroupBox *group = nullptr;
    ThreadComboBox *combo = nullptr;
    ThreadLabel *helpIcon = nullptr;
};

SelectDevices buildSelectDevices(QWidget *page);
