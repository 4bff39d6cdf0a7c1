#pragma once

#include "calibrationcommentpage.h"

#include <memory>

class CommandList;
class QTableWidgetItem;
class ThreadComboBox;

// The six-zone valve controller: manual programming; the broadcast record
// with six calibrations and their comments (job 5, the comments from
// firmware 1.19); its six valve motors, each on a pair of relays, with their
// longest run (job 6); and the commands of its two remote keys, 100 and 101,
// shown one key at a time (job 7 reads the key chosen) and edited in the
// command-table editor.
class GeneralTemplate63 : public CalibrationCommentPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate63(QWidget *parent = nullptr);
    ~GeneralTemplate63() override;

    static bool hasCalibrationComments(const DeviceState &device);
    // The key the "Remote Key:" combo names.
    int remoteKey() const;

    ThreadComboBox *remoteKeyCombo() const { return keyCombo; }

public slots:
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    std::unique_ptr<CommandList> keyCommands;
    ThreadComboBox *keyCombo = nullptr;
    // Taken when a job starts: the key it reads.
    int jobKey = 100;
};
