#pragma once

#include "mydialog.h"

class QPushButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTextEdit;

// The "IR Learner" tab: learns one code through the COM-port learner (job
// 1), sends it back for a try (job 2) and stores it under a comment with a
// device of the learner library. The state shows as an icon and a text.
class IREmitterPage1 : public MyDialog
{
    Q_OBJECT

public:
    explicit IREmitterPage1(QWidget *parent = nullptr);
    ~IREmitterPage1() override;

    enum class State { Idle, Ready, Received, Trying };

    void refresh() override;
    void run() override;
    // Trying a code sends it to the learner; learning only listens.
    bool jobSaves(int number) const override;
    void setBusy(bool busy) override;
    void loadDevices();
    void scanComPorts();
    void resetLearning();
    // GUI thread: the icon and text of a state.
    void showState(State state);

    ThreadComboBox *comboBoxComPort;
    QPushButton *pushButtonRescan;
    ThreadLabel *labelStatusIcon;
    ThreadLabel *labelStatus;
    QPushButton *pushButtonReady;
    QPushButton *pushButtonClear;
    ThreadTextEdit *textEditCode;
    QPushButton *pushButtonTry;
    ThreadComboBox *comboBoxDevice;
    ThreadLineEdit *lineEditComment;
    QPushButton *pushButtonSetup;
    QPushButton *pushButtonUpload;
    // How long the learner is given to send the learned code.
    int codeWaitMs = 20000;
    // The resource the state icon shows.
    QString stateIcon;

public slots:
    void pushButtonRescan_clicked();
    void pushButtonReady_clicked();
    void pushButtonClear_clicked();
    void pushButtonTry_clicked();
    void pushButtonSetup_clicked();
    void pushButtonUpload_clicked();

private:
    void learn();
    void tryCode();
    void startJobNumber(int number);
    // From a job: the state, and the learned code when there is one.
    void showFromJob(State state, const QString &code = QString());

    // Taken on the GUI thread when the try starts.
    QByteArray tryBytes;
    // Counts the resets; a job's words count only while it is the one it began with.
    int learningRun = 0;
    int jobRun = 0;
};
