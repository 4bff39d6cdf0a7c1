#pragma once

#include "areatabpage.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The "Sequence" tab of relay and dimmer modules (SequenceTemplate0: the
// sequences 1 and 2 of an area) and of the DMX controller (SequenceTemplate2:
// the sequences the device marks as existing, scenes up to 99, Add and
// Delete). Job 1 reads everything, job 2 the sequences and steps of the area,
// job 3 the steps of the chosen sequence, job 4 runs it. The page writes
// nothing: its dialogs do, and put what the device accepted into its tables.
class SequencePage : public AreaTabPage
{
    Q_OBJECT

public:
    ~SequencePage() override;

    ThreadTableWidget *sequenceTable = nullptr;
    ThreadTableWidget *stepTable = nullptr;
    ThreadLabel *currentSequenceLabel = nullptr;
    ThreadLabel *modeLabel = nullptr;
    ThreadLabel *currentStepLabel = nullptr;
    ThreadLabel *sequenceCountLabel = nullptr;
    ThreadLabel *stepCountLabel = nullptr;

    int sceneCount = 0;
    int currentSequenceRow = -1;
    int currentStepRow = -1;
    QStringList areaList;
    const bool dmx;

public slots:
    void setDlgChanged() {}
    void sequenceTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void stepTableWidgetItemClicked(QTableWidgetItem *item);
    void stepTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonSequenceRun_clicked();
    void pushButtonSequenceAdd_clicked();
    void pushButtonSequenceDelete_clicked();
    void pushButtonComment_clicked();
    void pushButtonSequence_clicked();
    void pushButtonStep_clicked();

protected:
    SequencePage(const char *className, bool dmx, QWidget *parent);

    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    void run() override;

private:
    struct Inputs
    {
        QStringList areas;
        int area = 0;
        int sequenceRow = -1;
        int stepRow = -1;
        int sequenceRows = 0;
        int sequenceNo = 0;
        int stepCount = 0;
        int sceneCount = 0;
    };

    bool checkChannels();
    bool readSequences();
    bool readSequenceRow(int sequence, QStringList &cells, QByteArray &held, QByteArray &heldComment);
    // Appends a row whose first cell holds the row's record as read (GUI thread).
    void appendHeldRow(QTableWidget *table, const QStringList &cells, const QByteArray &held,
                       const QByteArray &heldComment = QByteArray());
    bool readSteps();
    void runSequence();
    bool sequenceChosen(bool withStep);
    void showCurrentSequence(int row);
    // Jobs 2: the area's sequences and steps afresh.
    void readArea();
    // Job 3 for the sequence in row (the page base wires the pick).
    void readSequence(int row);
    // The sequence number of a row of the sequence table, 0 for none.
    int sequenceAt(int row) const;
    // Keeps the page on the row its tables show while a job runs.
    static void keepRow(QTableWidget *table, int row);
    template <class Dialog>
    void openSlotDialog();

    Inputs in;
    // The sequence whose steps the step table shows, read well (GUI thread;
    // 0: none). A pick of any other, or of this one after a failed read,
    // reads its steps; the step dialog writes to this key.
    struct StepsKey
    {
        int area = 0;
        int sequence = 0;
    };
    StepsKey stepsRead;
    // The area whose sequences came whole and are shown (GUI thread; 0: none).
    int sequencesReadArea = 0;
};

class SequenceTemplate0 : public SequencePage
{
    Q_OBJECT
public:
    explicit SequenceTemplate0(QWidget *parent = nullptr);
};

class SequenceTemplate2 : public SequencePage
{
    Q_OBJECT
public:
    explicit SequenceTemplate2(QWidget *parent = nullptr);
};
