#pragma once

#include "generalpage.h"

#include <QVector>

class ThreadLabel;
class ThreadLineEdit;

// The four-channel temperature sensor module: the broadcast record with a
// calibration per input (job 4, which then saves the inputs' comments when
// they were read), the inputs' present temperatures, and their sensor types
// on firmware with an H mark (job 5).
class GeneralTemplate50 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate50(QWidget *parent = nullptr);
    static bool commentsSupported(const DeviceState &device);
    static bool sensorTypeSupported(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    void clearFields() override;
    void captureInputs(int job) override;

    Block *broadcast;
    Block *status;
    Block *sensorTypes;
    QVector<ThreadLineEdit *> commentFields;
    QVector<ThreadLabel *> statusLabels;

private:
    bool readComments();
    bool saveComments();

    // Written by job 1, read by job 4 (never both at once).
    bool commentsRead = false;
    QByteArray pendingComments;
};
