#pragma once

#include "generalpage.h"

#include <QDate>

class ThreadDateEdit;

// The security module: its clock, its daylight-saving period, the
// broadcasting-time flag of newer firmware, and its place on the project's
// homepage (rewritten when the comment is saved).
class GeneralTemplate12 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate12(QWidget *parent = nullptr);

    // Firmware 2.01 of type 3049 brought the flag.
    static bool isBroadcastingTimeSupported(const DeviceState &device);

public slots:
    void userDateChanged(const QDate &date);
    void pushButtonGetPCTime_clicked();
    void checkBoxDayLightSavingDate_toggled(bool checked);

protected:
    ThreadDateEdit *dateField;
    ThreadLabel *weekdayLabel;
    Block *clock;
    Block *daylight;
};
