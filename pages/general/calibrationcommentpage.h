#pragma once

#include "generalpage.h"
#include "heldvalue.h"

#include <QVector>

namespace TemperatureCalibration {
struct Form;
}
class ThreadLineEdit;

// The General page of a device with several temperature inputs: the
// broadcast record with a calibration per input, and beside each a comment
// the device keeps (20 bytes of UTF-8), on the devices that have comments.
// The comments are read right after the record; the record's save then
// writes them too, but only when they were read: comments never read are
// never written over, and after a failed read of them the group saves
// nothing. A comment the user left alone goes back as the bytes the device
// holds; one the user touched, also typed back to what its read showed, as
// the code of what its field holds.
class CalibrationCommentPage : public GeneralPage
{
    Q_OBJECT

public slots:
    void setDlgChanged() override;

protected:
    CalibrationCommentPage(QWidget *parent, ManualProgramming manual = ManualProgramming::None);

    // Adds the group, its comments and their read step; saveJob saves both.
    Block &addCalibrationBroadcast(int saveJob, const TemperatureCalibration::Form &form, Gate hasComments);

    void clearFields() override;
    void captureInputs(int job) override;

    QVector<ThreadLineEdit *> commentFields;

private:
    bool readComments();
    bool saveComments();

    Gate commentsPresent;
    int saveJob = 0;
    // Written by job 1, read by the save job (never both at once).
    bool commentsRead = false;
    bool commentsFailed = false;
    // Each comment as the device holds it, with its field (GUI thread).
    QVector<HeldValue> heldComments;
    QByteArray pendingComments;
    QVector<quint64> pendingMarks;
};
