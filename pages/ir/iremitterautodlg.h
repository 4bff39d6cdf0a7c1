#pragma once

#include "builtinircodes.h"
#include "mydialog.h"

#include <QByteArray>
#include <QVector>

#include <atomic>

class QPushButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;

// "Auto IR Code": steps through the built-in code sets of one brand of an
// appliance kind, plays each on the emitter for the user to watch, and
// stores the one that worked as the emitter's ready code of the kind.
// Job 1 tests the code set nextSequence, job 2 saves currentSequence and its
// comment, job 3 tests one after another until stopped or a send fails.
class IREmitterAutoDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit IREmitterAutoDlg(QWidget *parent = nullptr);
    ~IREmitterAutoDlg() override;

    void setDeviceKind(int kind);
    void loadBrandList();
    void selectBrand();

    void run() override;
    void setBusy(bool busy) override;

    int deviceKind = 0;
    // Read by the opener after the dialog has closed.
    bool codeSaved = false;

    ThreadLabel *labelSequence;
    ThreadLabel *labelNote;
    ThreadLineEdit *lineEditLocation;
    ThreadComboBox *comboBoxBrand;
    QPushButton *pushButtonGo;
    QPushButton *pushButtonAutoSend;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonPrev;
    QPushButton *pushButtonNext;
    QPushButton *pushButtonTest;

    QVector<BrandEntry> brandList;
    int brandNumber = 0;
    int codeCount = 0;
    int nextSequence = 0;
    int currentSequence = 0;

public slots:
    void comboBoxChange(int index);
    void pushButtonGo_clicked();
    void pushButtonAutoSend_clicked();
    void pushButtonOk_clicked();
    void pushButtonPrev_clicked();
    void pushButtonNext_clicked();
    void pushButtonTest_clicked();

private:
    void startJob(int number);
    bool sendTestCode();
    bool saveCode();
    bool saveCodeComment();
    // Sends the code set of a sequence as a test or as the ready code;
    // false, nothing sent, without a brand, a kind or a code set in the table.
    bool sendCodeSet(int sequence, bool save);
    void showSequence();
    void say(const QString &text, InfoAudioType type);

    // The message being transferred.
    QByteArray messageBuffer;
    std::atomic<bool> autoSending{false};
    // Taken on the GUI thread when a save starts.
    QString brandText;
};
