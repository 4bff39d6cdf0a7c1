#pragma once

#include <QString>

class QGridLayout;
class QtMaterialLineEdit;

// "Subnet ID" and "Device ID" over their two edits, and a third column of
// caption and edit when one is given ("Channel NO" unless channelCaption).
QGridLayout *addressGrid(QtMaterialLineEdit *subnet, QtMaterialLineEdit *device,
                         QtMaterialLineEdit *channel = nullptr, const QString &channelCaption = QString());
