#pragma once

#include "calibrationcommentpage.h"

#include <QVector>

class ThreadLabel;

// The four-channel temperature sensor module: the broadcast record with a
// calibration per input (job 4, which then saves the inputs' comments when
// they were read), the inputs' present temperatures, and their sensor types
// on firmware with an H mark (job 5).
class GeneralTemplate50 : public CalibrationCommentPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate50(QWidget *parent = nullptr);
    static bool commentsSupported(const DeviceState &device);
    static bool sensorTypeSupported(const DeviceState &device);
protected:
    Block *broadcast;
    Block *status;
    Block *sensorTypes;
    QVector<ThreadLabel *> statusLabels;
};
