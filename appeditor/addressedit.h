#pragma once

#include <QString>

class QGridLayout;
class QtMaterialLineEdit;

// A line edit for a subnet or device ID of the app: digits only, and a value
// typed above 255 becomes 255 at once.
QtMaterialLineEdit *newAddressEdit();

// "Subnet ID" and "Device ID" over their two edits, and a third column of
// caption and edit when one is given ("Channel NO" unless channelCaption).
QGridLayout *addressGrid(QtMaterialLineEdit *subnet, QtMaterialLineEdit *device,
                         QtMaterialLineEdit *channel = nullptr, const QString &channelCaption = QString());
